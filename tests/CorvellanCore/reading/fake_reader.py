#!/usr/bin/env python3
# A reader program that breaks the protocol on purpose, in the way --test-fault=MODE names: the
# application must take each of these answers for a failed reader. "ok" answers as a reader does.
import json
import os
import socket
import struct
import sys

MAGIC = 0x44524D51
mode = next((a.split("=", 1)[1] for a in sys.argv[1:] if a.startswith("--test-fault=")), "ok")
channel = socket.socket(fileno=3)


def frame(kind, payload, version=1, magic=MAGIC, length=None):
    data = payload if isinstance(payload, bytes) else json.dumps(payload).encode()
    return struct.pack("<IHHI", magic, version, kind, len(data) if length is None else length) + data


def send(data):
    channel.sendall(data)


def receive():
    head = b""
    fds = []
    while len(head) < 12:
        data, ancillary, _, _ = channel.recvmsg(12 - len(head), socket.CMSG_SPACE(16))
        if not data:
            sys.exit(0)
        for level, kind, raw in ancillary:
            if level == socket.SOL_SOCKET and kind == socket.SCM_RIGHTS:
                fds += list(struct.unpack("%di" % (len(raw) // 4), raw[: len(raw) - len(raw) % 4]))
        head += data
    _, _, _, length = struct.unpack("<IHHI", head)
    body = b""
    while len(body) < length:
        body += channel.recv(length - len(body))
    for fd in fds:
        os.close(fd)
    return json.loads(body)


hello = {"version": 1, "pid": os.getpid(), "seccomp": True, "landlock": 0, "missing": []}
if mode == "hellopid":
    hello["pid"] = os.getpid() + 1
if mode == "silent":
    import time
    while True:
        time.sleep(60)
if mode == "nohello":
    send(frame(5, {"id": 0, "ok": {}}))
else:
    send(frame(1, hello))

while True:
    request = receive()
    rid = request["id"]
    answer = {"id": rid, "ok": {"text": "fine"}}
    if mode == "badmagic":
        send(frame(5, answer, magic=0x12345678))
    elif mode == "badversion":
        send(frame(5, answer, version=2))
    elif mode == "badkind":
        send(frame(9, answer))
    elif mode == "toolong":
        send(frame(5, b"{}", length=0xFFFFFFF0))
    elif mode == "notjson":
        send(frame(5, b"nope"))
    elif mode == "notobject":
        send(frame(5, b"[1, 2]"))
    elif mode == "otherid":
        send(frame(5, {"id": rid + 1, "ok": {"text": "fine"}}))
    elif mode == "secondhello":
        send(frame(1, hello))
    elif mode == "badlevel":
        send(frame(4, {"level": "LOUD", "text": "x"}))
    elif mode == "wrongtype":
        send(frame(5, {"id": rid, "ok": {"text": 5}}))
    elif mode == "noresult":
        send(frame(5, {"id": rid}))
    elif mode == "unknownerror":
        send(frame(5, {"id": rid, "error": {"type": "mystery"}}))
    elif mode == "cut":
        send(frame(5, answer)[:20])
        sys.exit(0)
    else:
        send(frame(4, {"level": "INFO", "text": "a line\nthat tries to be two"}))
        send(frame(3, {"id": rid}))
        send(frame(5, answer))
