#!/usr/bin/env python3
"""The backup server of the tests: speaks the client's frames over TLS, one connection, scripted.

usage: backup_test_server.py CERT KEY OUTDIR MODE [REPLYFILE]
Prints the listening port on its first line. Writes OUTDIR/login.txt (the log-in texts, one a
line, cp1250) and OUTDIR/request.bin (the stream as received). Modes:
  normal    accept, receive the request, answer REPLYFILE, close
  stall     say nothing after the handshake
  deny      refuse the log-in
  cut       close after the first request packet
  badframe  answer the log-in with a frame of unknown type
  oversize  answer the log-in with a frame above the limit
  silent    receive the request, send the receipt, then nothing
  overrun   announce the reply one byte short of what is sent
"""
import asyncio
import os
import ssl
import struct
import sys

LOGIN, ACCEPT, DENY, STREAM, ACCEPT_STREAM, DENY_STREAM, DATA, MORE, RECEIVED, PING = range(1, 11)
MAX_PACKET = 65535

cert, key, outdir, mode = sys.argv[1:5]
reply_path = sys.argv[5] if len(sys.argv) > 5 else None


def frame(kind, payload=b""):
    return struct.pack(">BI", kind, len(payload)) + payload


async def read_frame(reader):
    while True:
        head = await reader.readexactly(5)
        kind, length = struct.unpack(">BI", head)
        payload = await reader.readexactly(length)
        if kind != PING:
            return kind, payload


def texts(payload):
    out, at = [], 0
    while at < len(payload):
        (n,) = struct.unpack(">H", payload[at:at + 2])
        out.append(payload[at + 2:at + 2 + n])
        at += 2 + n
    return out


async def serve(reader, writer):
    try:
        kind, payload = await read_frame(reader)
        assert kind == LOGIN
        with open(os.path.join(outdir, "login.txt"), "wb") as f:
            f.write(b"\n".join(texts(payload)))
        if mode == "stall":
            await asyncio.sleep(3600)
        if mode == "deny":
            writer.write(frame(DENY))
            await writer.drain()
            return
        if mode == "badframe":
            writer.write(frame(99))
            await writer.drain()
            await asyncio.sleep(3600)
        if mode == "oversize":
            writer.write(struct.pack(">BI", DATA, MAX_PACKET + 65))
            await writer.drain()
            await asyncio.sleep(3600)
        writer.write(frame(ACCEPT))
        kind, payload = await read_frame(reader)
        assert kind == STREAM
        (size,) = struct.unpack(">Q", payload[:8])
        writer.write(frame(ACCEPT_STREAM))
        got = 0
        with open(os.path.join(outdir, "request.bin"), "wb") as f:
            while got < size:
                kind, payload = await read_frame(reader)
                assert kind == DATA and len(payload) <= MAX_PACKET
                f.write(payload)
                got += len(payload)
                if mode == "cut":
                    return
                if got < size:
                    writer.write(frame(MORE))
        writer.write(frame(RECEIVED))
        await writer.drain()
        if mode == "silent":
            await asyncio.sleep(3600)
        body = open(reply_path, "rb").read() if reply_path else b"/END\r\n"
        extra = b"x" if mode == "overrun" else b""
        writer.write(frame(STREAM, struct.pack(">Q", len(body)) + b'"raspuns"'))
        kind, _ = await read_frame(reader)
        assert kind == ACCEPT_STREAM
        data = body + extra
        for at in range(0, max(len(data), 1), MAX_PACKET):
            writer.write(frame(DATA, data[at:at + MAX_PACKET]))
            await writer.drain()
            if at + MAX_PACKET < len(body):
                kind, _ = await read_frame(reader)
                assert kind == MORE
        await asyncio.sleep(0.2)
    except (asyncio.IncompleteReadError, ConnectionError, ssl.SSLError):
        pass
    finally:
        writer.close()


async def main():
    context = ssl.SSLContext(ssl.PROTOCOL_TLS_SERVER)
    context.load_cert_chain(cert, key)
    server = await asyncio.start_server(serve, "127.0.0.1", 0, ssl=context)
    print(server.sockets[0].getsockname()[1], flush=True)
    async with server:
        await server.serve_forever()


asyncio.run(main())
