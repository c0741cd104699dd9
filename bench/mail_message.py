#!/usr/bin/env python3
"""Writes the benchmark's e-mail message: a text and an HTML body and twenty
Base64 attachments of random bytes, about SIZE_MB in all (100 by default).

    python3 bench/mail_message.py OUT [SIZE_MB]
"""
import base64
import random
import sys

out, size_mb = sys.argv[1], int(sys.argv[2]) if len(sys.argv) > 2 else 100
rng = random.Random(36)
# Base64 with line breaks is 4/3 × 78/76 of the bytes; the bodies take under 400 kB,
# so the whole stays under the reader's 100 MB (MiB) limit.
per_attachment = int((size_mb * 1024 * 1024 - 400_000) * 3 / 4 * 76 / 78 / 20)

with open(out, "wb") as f:
    f.write(b"From: Ann Example <ann@example.com>\r\nTo: bob@example.com\r\n"
            b"Subject: =?UTF-8?B?QmVuY2htYXJrIOKCrA==?=\r\nDate: Tue, 1 Oct 2024 10:00:00 +0000\r\n"
            b"Message-ID: <bench@example.com>\r\nMIME-Version: 1.0\r\n"
            b"Content-Type: multipart/mixed; boundary=\"outer\"\r\n\r\n")
    f.write(b"--outer\r\nContent-Type: multipart/alternative; boundary=\"alt\"\r\n\r\n")
    f.write(b"--alt\r\nContent-Type: text/plain; charset=utf-8\r\nContent-Transfer-Encoding: quoted-printable\r\n\r\n")
    for i in range(2000):
        f.write(b"Caf=C3=A9 report, line %d, with a soft break in the mid=\r\ndle of it.\r\n" % i)
    f.write(b"--alt\r\nContent-Type: text/html; charset=utf-8\r\n\r\n")
    for i in range(2000):
        f.write(b"<p>Caf\xc3\xa9 report, line %d.</p>\r\n" % i)
    f.write(b"--alt--\r\n")
    for n in range(20):
        data = rng.randbytes(per_attachment)
        f.write(b"--outer\r\nContent-Type: application/octet-stream; name=\"file-%d.bin\"\r\n"
                b"Content-Disposition: attachment; filename=\"file-%d.bin\"\r\n"
                b"Content-Transfer-Encoding: base64\r\n\r\n" % (n, n))
        f.write(base64.encodebytes(data).replace(b"\n", b"\r\n"))
    f.write(b"--outer--\r\n")
