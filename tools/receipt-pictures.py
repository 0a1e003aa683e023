#!/usr/bin/python3
"""Draws the receipt pictures of the themes that immagini/Cartella.txt lists.

Run once with Pillow (Debian: python3-pil) from the repository root:
    tools/receipt-pictures.py data/immagini
"""
import math
import sys

from PIL import Image, ImageDraw

SIZE = 240


def canvas(top, bottom=None):
    im = Image.new("RGB", (SIZE, SIZE), top)
    if bottom:
        d = ImageDraw.Draw(im)
        for y in range(SIZE):
            t = y / (SIZE - 1)
            d.line([(0, y), (SIZE, y)], fill=tuple(round(a + (b - a) * t) for a, b in zip(top, bottom)))
    return im, ImageDraw.Draw(im)


def star(d, cx, cy, outer, inner, fill, points=5, turn=-90):
    pts = []
    for i in range(points * 2):
        r = outer if i % 2 == 0 else inner
        a = math.radians(turn + i * 180 / points)
        pts.append((cx + r * math.cos(a), cy + r * math.sin(a)))
    d.polygon(pts, fill=fill)


def calcio():
    im, d = canvas((120, 190, 90), (40, 130, 50))
    d.rectangle([0, 170, SIZE, 240], fill=(30, 110, 40))
    d.ellipse([60, 50, 180, 170], fill="white", outline=(20, 20, 20), width=3)
    cx, cy = 120, 110
    d.regular_polygon((cx, cy, 22), 5, rotation=0, fill=(20, 20, 20))
    for k in range(5):
        a = math.radians(-90 + k * 72)
        d.regular_polygon((cx + 50 * math.cos(a), cy + 50 * math.sin(a), 14), 5, rotation=k * 72 + 36,
                          fill=(20, 20, 20))
    return im


def carnevale():
    im, d = canvas((110, 40, 140), (200, 70, 150))
    for i in range(40):
        x, y = (i * 53) % SIZE, (i * 97) % SIZE
        colour = [(255, 210, 0), (0, 200, 220), (255, 255, 255), (120, 230, 90)][i % 4]
        d.ellipse([x, y, x + 7, y + 7], fill=colour)
    d.chord([40, 70, 200, 190], 180, 360, fill=(255, 200, 0))
    d.rectangle([40, 129, 200, 150], fill=(255, 200, 0))
    d.ellipse([70, 100, 110, 130], fill=(110, 40, 140))
    d.ellipse([130, 100, 170, 130], fill=(110, 40, 140))
    d.line([(200, 140), (225, 215)], fill=(240, 240, 240), width=6)
    return im


def compleanno():
    im, d = canvas((255, 236, 240))
    d.rectangle([50, 130, 190, 200], fill=(240, 130, 160))
    d.rectangle([50, 130, 190, 145], fill=(255, 255, 255))
    d.rectangle([40, 200, 200, 210], fill=(180, 140, 90))
    for x in (80, 120, 160):
        d.rectangle([x - 4, 90, x + 4, 130], fill=(90, 150, 230))
        d.ellipse([x - 7, 68, x + 7, 90], fill=(255, 190, 0))
    return im


def epifania():
    im, d = canvas((20, 30, 80), (60, 70, 140))
    for i in range(25):
        x, y = (i * 61) % SIZE, (i * 37) % 120
        d.ellipse([x, y, x + 3, y + 3], fill="white")
    star(d, 190, 50, 22, 9, (255, 220, 80))
    d.polygon([(90, 60), (140, 60), (140, 160), (180, 180), (180, 210), (110, 210), (90, 190)],
              fill=(200, 30, 40))
    d.rectangle([85, 50, 145, 75], fill="white")
    return im


def natale():
    im, d = canvas((230, 240, 250))
    d.rectangle([0, 200, SIZE, 240], fill="white")
    d.rectangle([110, 180, 130, 215], fill=(120, 70, 30))
    for top, base, half in ((40, 110, 45), (75, 150, 65), (110, 190, 85)):
        d.polygon([(120, top), (120 - half, base), (120 + half, base)], fill=(30, 120, 60))
    star(d, 120, 38, 18, 7, (255, 200, 0))
    for x, y, c in ((100, 100, (220, 30, 40)), (140, 130, (40, 90, 220)), (95, 165, (255, 190, 0)),
                    (150, 170, (220, 30, 40))):
        d.ellipse([x - 6, y - 6, x + 6, y + 6], fill=c)
    return im


def varie(n):
    backgrounds = [(240, 248, 255), (255, 250, 230), (235, 255, 240), (250, 240, 255), (255, 240, 230)]
    im, d = canvas(backgrounds[n - 1])
    if n == 1:  # a die
        d.rounded_rectangle([60, 60, 180, 180], 18, fill="white", outline=(40, 40, 40), width=4)
        for x, y in ((90, 90), (150, 90), (120, 120), (90, 150), (150, 150)):
            d.ellipse([x - 10, y - 10, x + 10, y + 10], fill=(40, 40, 40))
    elif n == 2:  # a lucky star
        star(d, 120, 125, 85, 35, (255, 190, 0))
    elif n == 3:  # balloons
        for x, y, c in ((85, 80, (220, 40, 60)), (150, 70, (40, 120, 220)), (120, 110, (60, 180, 80))):
            d.line([(x, y + 40), (120, 215)], fill=(90, 90, 90), width=2)
            d.ellipse([x - 30, y - 38, x + 30, y + 38], fill=c)
    elif n == 4:  # a flower
        for k in range(6):
            a = math.radians(k * 60)
            x, y = 120 + 45 * math.cos(a), 105 + 45 * math.sin(a)
            d.ellipse([x - 28, y - 28, x + 28, y + 28], fill=(240, 110, 170))
        d.ellipse([95, 80, 145, 130], fill=(255, 200, 0))
        d.line([(120, 150), (120, 225)], fill=(40, 140, 60), width=8)
    else:  # a horseshoe
        d.arc([55, 45, 185, 200], 150, 390, fill=(130, 130, 140), width=26)
        for k in range(7):
            a = math.radians(150 + k * 40)
            x, y = 120 + 65 * math.cos(a), 122 + 77 * math.sin(a)
            d.ellipse([x - 4, y - 4, x + 4, y + 4], fill=(60, 60, 70))
    return im


def zodiaco(n):
    im, d = canvas((15, 20, 60), (50, 40, 110))
    for i in range(30):
        x, y = (i * 71) % SIZE, (i * 43) % SIZE
        d.ellipse([x, y, x + 2, y + 2], fill=(230, 230, 255))
    if n == 1:  # the sun
        for k in range(12):
            a = math.radians(k * 30)
            d.line([(120 + 55 * math.cos(a), 120 + 55 * math.sin(a)),
                    (120 + 90 * math.cos(a), 120 + 90 * math.sin(a))], fill=(255, 200, 0), width=6)
        d.ellipse([70, 70, 170, 170], fill=(255, 210, 40))
    elif n == 2:  # the moon and the twelve houses
        for k in range(12):
            a = math.radians(k * 30)
            x, y = 120 + 92 * math.cos(a), 120 + 92 * math.sin(a)
            d.ellipse([x - 7, y - 7, x + 7, y + 7], fill=(255, 220, 120))
        d.ellipse([65, 65, 175, 175], fill=(240, 240, 210))
        d.ellipse([90, 55, 200, 165], fill=(30, 30, 80))
    else:  # a constellation
        stars = [(50, 170), (85, 120), (120, 140), (160, 90), (195, 60), (150, 190)]
        d.line(stars[:5], fill=(160, 170, 255), width=2)
        d.line([stars[2], stars[5]], fill=(160, 170, 255), width=2)
        for x, y in stars:
            star(d, x, y, 12, 5, (255, 240, 160))
    return im


PICTURES = {
    "Calcio1.gif": calcio,
    "Carnevale1.gif": carnevale,
    "Compleanno1.gif": compleanno,
    "Epifania1.gif": epifania,
    "Natale1.gif": natale,
    "Varie1.gif": lambda: varie(1),
    "Varie2.gif": lambda: varie(2),
    "Varie3.gif": lambda: varie(3),
    "Varie4.gif": lambda: varie(4),
    "Varie5.gif": lambda: varie(5),
    "Zodiaco1.gif": lambda: zodiaco(1),
    "Zodiaco2.gif": lambda: zodiaco(2),
    "Zodiaco3.gif": lambda: zodiaco(3),
}

if __name__ == "__main__":
    folder = sys.argv[1] if len(sys.argv) > 1 else "."
    for name, draw in PICTURES.items():
        draw().convert("P", palette=Image.ADAPTIVE, colors=128).save(f"{folder}/{name}")
