// Keys made with openssl 3.0 for the signing and verification tests.

/** openssl genpkey -algorithm RSA (1024 bits, small to keep the tests fast), then openssl rsa -traditional. */
export const RSA_PKCS1_PRIVATE = `-----BEGIN RSA PRIVATE KEY-----
MIICXAIBAAKBgQCaAY/vQW9GqtSmCtycFx/6J0yBuy2Azmnn0TJrAIpY/PMGnxOF
PPjaiF//PvLzu90L1Sw9suzfdRNGriYpkfyA1OlhLabZzXXqhpp/ARYoKRa4myt3
7fLL+zT2+KTLAe+vr184PRaeqJnYRtcmDSkx4Drapqi9DqP+ClHv0OQQAQIDAQAB
AoGAMuC/P2ibrXn0ZKKD/WE6ZDcldFp1Du+iVz5qbKUyD3IJi690EHlzMScKp9WR
B+qRfT5ArmV1EeGoq5oO637aLuZkYj4R5Q9uc2uerh6pB3GdIpIzbtfrQl2cort9
HpBKDwd9KdSM0c/z3cfxBh+5Bv8wA/SRPM5L9pJSXaPoow0CQQDNGisoNxEdXzJN
w6IL3sN0v8IknmGc2ZyhijSnj8oU8i3wQ3Oa2yzwJNaccDQoUsi4MPKIiNZ21FM/
vpjTj1lXAkEAwDlVzHGUYwCiXt0oEkETcVmrEdi8dmnbNnGJ+WXCrgI1f9MSHo2d
xHNIimKd1y3aIa1h+uYZ1+xdisxIySkSZwJAUPMFGYgyXw9VgU+3Q0wWhJuyelVw
XUGeCjvL8F5V+dJjwzI8DGB46gcAFRpL26ZgxiG7d5vaWWgPu1b0ZntrXQJBAJm4
ABXrKmf1pONJ5naalerKc1RlR2lGg+hI6baImyO+XnwnFdFbHLRyIKuR63mdkFfo
KHeVNUuIGNIbRYWgk7cCQGF6ZdhErJTD4Wyp9GubpFNKj8UWCr+qkcAhqNU/PP6M
ezYXhKhy4v7Bk/ReeDgLHIlxV9OeHgCoYOOBnQbxoTk=
-----END RSA PRIVATE KEY-----`;

/** openssl ecparam -name secp384r1 -genkey -noout: a SEC1 P-384 key. */
export const EC_SEC1_P384_PRIVATE = `-----BEGIN EC PRIVATE KEY-----
MIGkAgEBBDBds88QBK3VOjax6N+RoNoBudNOdBKj0gwoWRspnL4HrDhkepdyO+YM
3euJOMAV+SagBwYFK4EEACKhZANiAARuaJnU+vEbu0ROJdmvLa7JywrZoAH36Dx4
Lkzw5wCgD1B9lnEHlbWiTjP1ZBkekbRuCgPTnpo+BC1hJ4AuiLm65HlYQWSWpPwh
qjeVZLRVl7QvXpAZ2fs7pSN9rs1URbg=
-----END EC PRIVATE KEY-----`;

/** openssl req -x509 -new -key <the P-384 key>: its public key inside a certificate. */
export const EC_P384_CERTIFICATE = `-----BEGIN CERTIFICATE-----
MIIBqzCCATCgAwIBAgIUE4CpIy1YzVIzJcxFp0Iygm+mSEgwCgYIKoZIzj0EAwIw
DDEKMAgGA1UEAwwBdDAeFw0yNjEyMTMxODIxMDVaFw0yNjEyMTQxODIxMDVaMAwx
CjAIBgNVBAMMAXQwdjAQBgcqhkjOPQIBBgUrgQQAIgNiAARuaJnU+vEbu0ROJdmv
La7JywrZoAH36Dx4Lkzw5wCgD1B9lnEHlbWiTjP1ZBkekbRuCgPTnpo+BC1hJ4Au
iLm65HlYQWSWpPwhqjeVZLRVl7QvXpAZ2fs7pSN9rs1URbijUzBRMB0GA1UdDgQW
BBT+ArxxAPxaxrpNEqoZyqVmuU9GLDAfBgNVHSMEGDAWgBT+ArxxAPxaxrpNEqoZ
yqVmuU9GLDAPBgNVHRMBAf8EBTADAQH/MAoGCCqGSM49BAMCA2kAMGYCMQCpAzFM
iITZq6tE74G7t5jkUp7lJKb5BcLYxykbu+oVK0XUNfuuOgWF+AsXw8SjRz8CMQCB
R0otfhRI95DjTVglWIPFclTXSKlJzZdD6gWbZKbzoQHAt6dFffYz1g34nFZ5Cf0=
-----END CERTIFICATE-----`;
