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
  service   a backup service for any number of connections: the password "PAROLA" logs in,
            the e-mail code is confirmed; "/PUT_FILE" keeps the attachment under OUTDIR/saves,
            "/GET_STOC" sends their list as Stoc.dbf, "/GET_FILE" and "/DEL" take an id
  unconfirmed  the same service, whose e-mail code is confirmed only by "/CHECKCOD 000042"
"""
import datetime
import glob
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


STATE = {"confirmed": mode == "service", "next": 1}


def stoc_dbf(saves):
    """The list of saves as a dBase table: IDSTOC N(10), DATAORA N(18,8), OBS C(120)."""
    fields = [(b"IDSTOC", b"N", 10, 0), (b"DATAORA", b"N", 18, 8), (b"OBS", b"C", 120, 0)]
    length = 1 + sum(f[2] for f in fields)
    today = datetime.date.today()
    head = struct.pack("<BBBBIHH20x", 3, today.year - 1900, today.month, today.day, len(saves),
                       32 + 32 * len(fields) + 1, length)
    for name, kind, width, decimals in fields:
        head += struct.pack("<11sc4xBB14x", name, kind, width, decimals)
    head += b"\r"
    body = b""
    for save_id, day_count, remark in saves:
        body += b" " + str(save_id).rjust(10).encode() + ("%.8f" % day_count).rjust(18).encode()
        body += remark.encode("cp1250")[:120].ljust(120)
    return head + body + b"\x1a"


def service(request, login):
    lines, at = [], 0
    while True:
        end = request.index(b"\r\n", at)
        line = request[at:end].decode("cp1250")
        at = end + 2
        if line.strip().upper() == "/END":
            break
        lines.append(line)
    attachments = [l[len("#ATTACH "):].rsplit(" : ", 1) for l in lines if l.startswith("#ATTACH ")]
    data, out, attach = request[at:], [], []
    saves_dir = os.path.join(outdir, "saves")
    os.makedirs(saves_dir, exist_ok=True)
    if login[1][:40].strip() != b"PAROLA":
        return b"/PASS NO\r\n/MSG_DLG nu se vede\r\n/END\r\n"
    for line in lines:
        word, _, arg = line.partition(" ")
        if word == "/INFO":
            out += ["/CODCONF " + ("DA" if STATE["confirmed"] else "NO"), "/DATAIN 03.02.2024"]
        elif word == "/CHECKCOD" and arg == "000042":
            STATE["confirmed"] = True
        elif word == "/PUT_FILE" and attachments:
            save_id = STATE["next"]
            STATE["next"] += 1
            with open(os.path.join(saves_dir, str(save_id)), "wb") as f:
                f.write(data[:int(attachments[0][1])])
            with open(os.path.join(saves_dir, str(save_id) + ".obs"), "w", encoding="cp1250") as f:
                f.write(arg)
        elif word == "/GET_STOC":
            saves = []
            for name in sorted(glob.glob(os.path.join(saves_dir, "*.obs"))):
                save_id = int(os.path.basename(name)[:-4])
                saves.append((save_id, 45000.5 + save_id, open(name, encoding="cp1250").read()))
            attach.append(("Stoc.dbf", stoc_dbf(saves)))
        elif word == "/GET_FILE":
            attach.append((arg, open(os.path.join(saves_dir, arg), "rb").read()))
        elif word == "/DEL":
            for name in (arg, arg + ".obs"):
                os.remove(os.path.join(saves_dir, name))
            out.append("/MSG_DLG Salvarea a fost stearsa.")
    out += ["#ATTACH %s : %d" % (name, len(body)) for name, body in attach] + ["/END"]
    return ("\r\n".join(out) + "\r\n").encode("cp1250") + b"".join(body for _, body in attach)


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
        login = texts(payload)
        with open(os.path.join(outdir, "login.txt"), "wb") as f:
            f.write(b"\n".join(login))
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
        received = bytearray()
        with open(os.path.join(outdir, "request.bin"), "wb") as f:
            while got < size:
                kind, payload = await read_frame(reader)
                assert kind == DATA and len(payload) <= MAX_PACKET
                f.write(payload)
                if mode in ("service", "unconfirmed"):
                    received += payload
                got += len(payload)
                if mode == "cut":
                    return
                if got < size:
                    writer.write(frame(MORE))
        writer.write(frame(RECEIVED))
        await writer.drain()
        if mode == "silent":
            await asyncio.sleep(3600)
        if mode in ("service", "unconfirmed"):
            body = service(bytes(received), login)
        else:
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
