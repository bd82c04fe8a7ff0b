"""The colours of the house: deep violet and gold frames around cream faces; green goes on, red closes,
blue is social; the columns B I N G O are red, orange, green, blue and purple. Hex without the leading mark,
since the manifest reads that mark as a comment."""

DARK = '2a1463'
VIOLET = '4b2399'
GOLD = 'ffb21e'
CREAM = 'fff6e5'

# light, base, dark, edge
BUTTON = {
    'green': ('8ff56a', '34b521', '16761a', '0d4d12'),
    'red': ('ff7d7d', 'e8253a', '8e0c1e', '5a0614'),
    'blue': ('7fc4ff', '1f86e0', '0b4793', '06295a'),
    'purple': ('d27bff', '9b3ee6', '5a1aa5', DARK),
    'violet': ('8a5ae0', '4b2399', '2a1463', '160838'),
    'orange': ('ffd08a', 'f7901e', 'a44d06', '5a2a02'),
    'gold': ('fff1a8', 'ffb21e', 'b86200', '6a3800'),
    'grey': ('e4e2ee', 'a8a4bc', '6a6680', '3c3a4c'),
    'teal': ('8af5e0', '1fb89c', '0b6b5a', '053d33'),
    'pink': ('ffa8e0', 'e83aa8', '8e0c62', '5a063c'),
    'white': ('ffffff', 'f3eefa', 'c9c0da', '8c84a4'),
}

# The columns of the card, each (light, base, dark).
COLUMNS = [('B', 'ff8a8a', 'e8253a', '8e0c1e'), ('I', 'ffd08a', 'f7901e', 'a44d06'),
           ('N', '9cf08a', '2fae3a', '136b1c'), ('G', '8ad0ff', '1f86e0', '0b4793'),
           ('O', 'd9a8ff', '8a3ad8', '4b1690')]
