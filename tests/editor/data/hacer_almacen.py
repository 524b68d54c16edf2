#!/usr/bin/env python3
# Writes the small resource store the editor tests read (tests/editor/data/store): a few
# item sheets and single sprites in the on-disk format of docs/resource-store.md. Each
# sprite is a 2 x 2 square of its own colour; the manifest names them.
import os, struct, zlib

BASE = os.path.join(os.path.dirname(os.path.abspath(__file__)), "store")

def png(path, width, height, pixels):
    def chunk(kind, data):
        c = kind + data
        return struct.pack(">I", len(data)) + c + struct.pack(">I", zlib.crc32(c) & 0xFFFFFFFF)
    raw = b"".join(b"\x00" + bytes(pixels[y * width * 4:(y + 1) * width * 4]) for y in range(height))
    with open(path, "wb") as f:
        f.write(b"\x89PNG\r\n\x1a\n")
        f.write(chunk(b"IHDR", struct.pack(">IIBBBBB", width, height, 8, 6, 0, 0, 0)))
        f.write(chunk(b"IDAT", zlib.compress(raw)))
        f.write(chunk(b"IEND", b""))

def asset(ruta, nombres):
    path = os.path.join(BASE, ruta)
    os.makedirs(os.path.dirname(path), exist_ok=True)
    w, h = 2 * len(nombres), 2
    pixels = []
    for y in range(h):
        for x in range(w):
            k = x // 2
            pixels += [(40 * k) % 256, 200, 100, 255]
    png(path + ".png", w, h, pixels)
    with open(path + ".xml", "w") as f:
        f.write('<sprites ppu="1">\n')
        for k, n in enumerate(nombres):
            f.write(f'  <sprite name="{n}" x="{2 * k}" y="0" w="2" h="2"/>\n')
        f.write("</sprites>\n")

# The empty picture and the bare hand.
asset("mascara", ["mascara"])
asset("Sprites/manosBASE", ["manosBASE"])
# One sheet per item.
asset("Sprites/boca/boca_6", ["boca_6", "boca_1_6"])
asset("Sprites/boca/boca_1", ["boca_1"])
asset("Sprites/ojos/ojos_4Compra", ["ojosCompra_0_4", "ojosCompra_1_4"])
asset("Sprites/manos/manos_2", ["manos_2", "manos_1_2", "manos_2_2"])
asset("Sprites/manos/manos_1", ["manos_1", "manos_1_1"])
asset("Sprites/manos/manos_3", ["manos_3", "manos_1_3", "manos_2_3", "manos_3_3"])
asset("Sprites/manga/manga_1", ["manga_1", "manga_1_1"])
asset("Sprites/paquete/paquete_2", ["paquete_2"])
asset("Sprites/paquete/paquete", ["paquete_0", "paquete_1", "paquete_2"])
# One sprite per layer.
asset("Sprites/camiseta/camisetaCompra_0_3", ["camisetaCompra_0_3"])
asset("Sprites/camiseta/camisetaCompra_1_3", ["camisetaCompra_1_3"])
asset("Sprites/camiseta/camiseta_0_2", ["camiseta_0_2"])
asset("Sprites/camiseta/camiseta_0_5", ["camiseta_0_5"])
asset("Sprites/sticker/sticker_0_7", ["sticker_0_7"])
asset("Sprites/sticker/sticker_1_7", ["sticker_1_7"])
asset("Sprites/gorro/gorro_0_1", ["gorro_0_1"])
asset("Sprites/gorro/gorro_1_1", ["gorro_1_1"])
asset("Sprites/faldaCorta/faldaCorta_0_0", ["faldaCorta_0_0"])
asset("Sprites/faldaCorta/faldaCorta_1_0", ["faldaCorta_1_0"])
# Layer 1 of camiseta item 5 exists but does not decode.
with open(os.path.join(BASE, "Sprites/camiseta/camiseta_1_5.png"), "wb") as f:
    f.write(b"\x89PNG\r\n\x1a\nnot a picture")
