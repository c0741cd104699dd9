#!/usr/bin/env python3
"""The reference for `brambix mail parts`: Python's email package parses the
message and decodes every leaf part; prints each part's type and decoded size.

    python3 bench/mail_parts_email.py FILE
"""
import email
import email.policy
import sys

with open(sys.argv[1], "rb") as f:
    message = email.message_from_binary_file(f, policy=email.policy.compat32)
for part in message.walk():
    if part.is_multipart():
        continue
    payload = part.get_payload(decode=True) or b""
    size = len(payload)
    # The email package hands text back with LF line breaks, brambix with CR LF as
    # in the file: count them as CR LF so that the sizes can be compared.
    if part.get_content_maintype() == "text":
        size += payload.count(b"\n") - payload.count(b"\r\n")
    print(part.get_content_type(), size)
