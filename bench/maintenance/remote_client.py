#!/usr/bin/env python3
"""The bench's reference client: Python's ssl speaking the backup client's frames.

usage: remote_client.py CAFILE PORT upload|download FILE
upload sends FILE as the request stream; download sends a short request and writes the reply
stream into FILE. Prints the seconds of the whole exchange (connect to the server's close) and
the cipher.
"""
import socket
import ssl
import struct
import sys
import time

LOGIN, ACCEPT, DENY, STREAM, ACCEPT_STREAM, DENY_STREAM, DATA, MORE, RECEIVED, PING = range(1, 11)
MAX_PACKET = 65535

cafile, port, direction, path = sys.argv[1], int(sys.argv[2]), sys.argv[3], sys.argv[4]


def frame(kind, payload=b""):
    return struct.pack(">BI", kind, len(payload)) + payload


def exact(sock, n):
    out = bytearray()
    while len(out) < n:
        chunk = sock.recv(n - len(out))
        if not chunk:
            raise ConnectionError("closed")
        out += chunk
    return bytes(out)


def read_frame(sock):
    while True:
        kind, length = struct.unpack(">BI", exact(sock, 5))
        payload = exact(sock, length)
        if kind != PING:
            return kind, payload


def text(value):
    data = value.encode("cp1250")
    return struct.pack(">H", len(data)) + data


context = ssl.create_default_context(cafile=cafile)
start = time.perf_counter()
raw = socket.create_connection(("127.0.0.1", port))
raw.setsockopt(socket.IPPROTO_TCP, socket.TCP_NODELAY, 1)  # as the server side does; else Nagle holds each packet for a delayed ACK
sock = context.wrap_socket(raw, server_hostname="127.0.0.1")
sock.sendall(frame(LOGIN, text("086bench@comuna.ro") + text("PAROLA".ljust(140))))
assert read_frame(sock)[0] == ACCEPT
if direction == "upload":
    source = open(path, "rb")
    size = source.seek(0, 2)
    source.seek(0)
else:
    source, size = None, 0
    request = b"/GET_FILE 1\r\n/END\r\n"
    size = len(request)
sock.sendall(frame(STREAM, struct.pack(">Q", size) + b'"trimit"'))
sent = 0
while True:
    kind, _ = read_frame(sock)
    if kind == RECEIVED:
        break
    assert kind in (ACCEPT_STREAM, MORE)
    if sent < size:
        packet = source.read(MAX_PACKET) if source else request[sent:sent + MAX_PACKET]
        sock.sendall(frame(DATA, packet))
        sent += len(packet)
kind, payload = read_frame(sock)
assert kind == STREAM
(reply_size,) = struct.unpack(">Q", payload[:8])
sock.sendall(frame(ACCEPT_STREAM))
got = 0
with open(path if direction == "download" else "/dev/null", "wb") as out:
    while got < reply_size:
        kind, payload = read_frame(sock)
        assert kind == DATA
        out.write(payload)
        got += len(payload)
        if got < reply_size:
            sock.sendall(frame(MORE))
try:
    while sock.recv(65536):
        pass
except (ssl.SSLError, ConnectionError):
    pass
print("%.3f %s" % (time.perf_counter() - start, sock.cipher()[0]), flush=True)
