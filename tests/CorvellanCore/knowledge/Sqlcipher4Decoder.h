#pragma once

// Without a SQLCipher 4 program on Debian 12, the default format is checked by a decoder written
// from SQLCipher's published format in Python (python3-cryptography), which writes the plaintext
// database for Python's own sqlite3 module to read. Arguments: the keyed file, the key as hex and
// the path of the plaintext copy; the script ends with the copy open as `db`, for the caller's
// own queries to follow.
inline const char* const sqlcipher4DecoderPrelude = R"(
import sys, hashlib, hmac, sqlite3, struct
from cryptography.hazmat.primitives.ciphers import Cipher, algorithms, modes
path, key, out = sys.argv[1], bytes.fromhex(sys.argv[2]), sys.argv[3]
data = open(path, 'rb').read()
P, R = 4096, 80
salt = data[:16]
mac_key = hashlib.pbkdf2_hmac('sha512', key, bytes(b ^ 0x3a for b in salt), 2, 32)
plain = bytearray()
for n in range(len(data) // P):
    page = data[n * P:(n + 1) * P]
    start = 16 if n == 0 else 0
    iv, mac = page[P - R:P - R + 16], page[P - R + 16:P - R + 80]
    expected = hmac.new(mac_key, page[start:P - R + 16] + struct.pack('<I', n + 1), hashlib.sha512).digest()
    assert hmac.compare_digest(mac, expected), 'HMAC of page %d' % (n + 1)
    d = Cipher(algorithms.AES(key), modes.CBC(iv)).decryptor()
    body = d.update(page[start:P - R]) + d.finalize()
    plain += (b'SQLite format 3\x00' if n == 0 else b'') + body + bytes(R)
plain[18] = plain[19] = 1  # read back in rollback mode, without a log
open(out, 'wb').write(plain)
db = sqlite3.connect(out)
)";
