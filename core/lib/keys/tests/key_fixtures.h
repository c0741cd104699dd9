// Keys made with openssl 3.0 for the reader tests: each PKCS#1 or SEC1 key beside
// the SPKI or PKCS#8 form that openssl itself converts it to.
#pragma once

namespace brambix::keys::fixtures {

// openssl genpkey -algorithm RSA -pkeyopt rsa_keygen_bits:1024; openssl rsa -traditional
inline constexpr const char* kRsaPkcs1Private = R"(-----BEGIN RSA PRIVATE KEY-----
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
-----END RSA PRIVATE KEY-----)";

// The same key as PKCS#8.
inline constexpr const char* kRsaPkcs8Private = R"(-----BEGIN PRIVATE KEY-----
MIICdgIBADANBgkqhkiG9w0BAQEFAASCAmAwggJcAgEAAoGBAJoBj+9Bb0aq1KYK
3JwXH/onTIG7LYDOaefRMmsAilj88wafE4U8+NqIX/8+8vO73QvVLD2y7N91E0au
JimR/IDU6WEtptnNdeqGmn8BFigpFribK3ft8sv7NPb4pMsB76+vXzg9Fp6omdhG
1yYNKTHgOtqmqL0Oo/4KUe/Q5BABAgMBAAECgYAy4L8/aJutefRkooP9YTpkNyV0
WnUO76JXPmpspTIPcgmLr3QQeXMxJwqn1ZEH6pF9PkCuZXUR4airmg7rftou5mRi
PhHlD25za56uHqkHcZ0ikjNu1+tCXZyiu30ekEoPB30p1IzRz/Pdx/EGH7kG/zAD
9JE8zkv2klJdo+ijDQJBAM0aKyg3ER1fMk3Dogvew3S/wiSeYZzZnKGKNKePyhTy
LfBDc5rbLPAk1pxwNChSyLgw8oiI1nbUUz++mNOPWVcCQQDAOVXMcZRjAKJe3SgS
QRNxWasR2Lx2ads2cYn5ZcKuAjV/0xIejZ3Ec0iKYp3XLdohrWH65hnX7F2KzEjJ
KRJnAkBQ8wUZiDJfD1WBT7dDTBaEm7J6VXBdQZ4KO8vwXlX50mPDMjwMYHjqBwAV
GkvbpmDGIbt3m9pZaA+7VvRme2tdAkEAmbgAFesqZ/Wk40nmdpqV6spzVGVHaUaD
6EjptoibI75efCcV0VsctHIgq5HreZ2QV+god5U1S4gY0htFhaCTtwJAYXpl2ESs
lMPhbKn0a5ukU0qPxRYKv6qRwCGo1T88/ox7NheEqHLi/sGT9F54OAsciXFX054e
AKhg44GdBvGhOQ==
-----END PRIVATE KEY-----)";

// openssl rsa -RSAPublicKey_out
inline constexpr const char* kRsaPkcs1Public = R"(-----BEGIN RSA PUBLIC KEY-----
MIGJAoGBAJoBj+9Bb0aq1KYK3JwXH/onTIG7LYDOaefRMmsAilj88wafE4U8+NqI
X/8+8vO73QvVLD2y7N91E0auJimR/IDU6WEtptnNdeqGmn8BFigpFribK3ft8sv7
NPb4pMsB76+vXzg9Fp6omdhG1yYNKTHgOtqmqL0Oo/4KUe/Q5BABAgMBAAE=
-----END RSA PUBLIC KEY-----)";

// openssl rsa -pubout
inline constexpr const char* kRsaSpki = R"(-----BEGIN PUBLIC KEY-----
MIGfMA0GCSqGSIb3DQEBAQUAA4GNADCBiQKBgQCaAY/vQW9GqtSmCtycFx/6J0yB
uy2Azmnn0TJrAIpY/PMGnxOFPPjaiF//PvLzu90L1Sw9suzfdRNGriYpkfyA1Olh
LabZzXXqhpp/ARYoKRa4myt37fLL+zT2+KTLAe+vr184PRaeqJnYRtcmDSkx4Dra
pqi9DqP+ClHv0OQQAQIDAQAB
-----END PUBLIC KEY-----)";

// openssl ecparam -name secp384r1 -genkey -noout (the curve named in [0])
inline constexpr const char* kEcSec1PrivateWithCurve = R"(-----BEGIN EC PRIVATE KEY-----
MIGkAgEBBDBds88QBK3VOjax6N+RoNoBudNOdBKj0gwoWRspnL4HrDhkepdyO+YM
3euJOMAV+SagBwYFK4EEACKhZANiAARuaJnU+vEbu0ROJdmvLa7JywrZoAH36Dx4
Lkzw5wCgD1B9lnEHlbWiTjP1ZBkekbRuCgPTnpo+BC1hJ4AuiLm65HlYQWSWpPwh
qjeVZLRVl7QvXpAZ2fs7pSN9rs1URbg=
-----END EC PRIVATE KEY-----)";

// The key inside kEcPkcs8Private, which openssl writes without the curve parameters.
inline constexpr const char* kEcSec1Private = R"(-----BEGIN EC PRIVATE KEY-----
MIGbAgEBBDBds88QBK3VOjax6N+RoNoBudNOdBKj0gwoWRspnL4HrDhkepdyO+YM
3euJOMAV+SahZANiAARuaJnU+vEbu0ROJdmvLa7JywrZoAH36Dx4Lkzw5wCgD1B9
lnEHlbWiTjP1ZBkekbRuCgPTnpo+BC1hJ4AuiLm65HlYQWSWpPwhqjeVZLRVl7Qv
XpAZ2fs7pSN9rs1URbg=
-----END EC PRIVATE KEY-----)";

// openssl pkcs8 -topk8 -nocrypt
inline constexpr const char* kEcPkcs8Private = R"(-----BEGIN PRIVATE KEY-----
MIG2AgEAMBAGByqGSM49AgEGBSuBBAAiBIGeMIGbAgEBBDBds88QBK3VOjax6N+R
oNoBudNOdBKj0gwoWRspnL4HrDhkepdyO+YM3euJOMAV+SahZANiAARuaJnU+vEb
u0ROJdmvLa7JywrZoAH36Dx4Lkzw5wCgD1B9lnEHlbWiTjP1ZBkekbRuCgPTnpo+
BC1hJ4AuiLm65HlYQWSWpPwhqjeVZLRVl7QvXpAZ2fs7pSN9rs1URbg=
-----END PRIVATE KEY-----)";

// openssl req -x509 -new -key <the EC key> -subj /CN=t
inline constexpr const char* kEcCertificate = R"(-----BEGIN CERTIFICATE-----
MIIBqzCCATCgAwIBAgIUE4CpIy1YzVIzJcxFp0Iygm+mSEgwCgYIKoZIzj0EAwIw
DDEKMAgGA1UEAwwBdDAeFw0yNjEyMTMxODIxMDVaFw0yNjEyMTQxODIxMDVaMAwx
CjAIBgNVBAMMAXQwdjAQBgcqhkjOPQIBBgUrgQQAIgNiAARuaJnU+vEbu0ROJdmv
La7JywrZoAH36Dx4Lkzw5wCgD1B9lnEHlbWiTjP1ZBkekbRuCgPTnpo+BC1hJ4Au
iLm65HlYQWSWpPwhqjeVZLRVl7QvXpAZ2fs7pSN9rs1URbijUzBRMB0GA1UdDgQW
BBT+ArxxAPxaxrpNEqoZyqVmuU9GLDAfBgNVHSMEGDAWgBT+ArxxAPxaxrpNEqoZ
yqVmuU9GLDAPBgNVHRMBAf8EBTADAQH/MAoGCCqGSM49BAMCA2kAMGYCMQCpAzFM
iITZq6tE74G7t5jkUp7lJKb5BcLYxykbu+oVK0XUNfuuOgWF+AsXw8SjRz8CMQCB
R0otfhRI95DjTVglWIPFclTXSKlJzZdD6gWbZKbzoQHAt6dFffYz1g34nFZ5Cf0=
-----END CERTIFICATE-----)";

// openssl ec -pubout: the public key in kEcCertificate
inline constexpr const char* kEcSpki = R"(-----BEGIN PUBLIC KEY-----
MHYwEAYHKoZIzj0CAQYFK4EEACIDYgAEbmiZ1PrxG7tETiXZry2uycsK2aAB9+g8
eC5M8OcAoA9QfZZxB5W1ok4z9WQZHpG0bgoD056aPgQtYSeALoi5uuR5WEFklqT8
Iao3lWS0VZe0L16QGdn7O6Ujfa7NVEW4
-----END PUBLIC KEY-----)";

}  // namespace brambix::keys::fixtures
