#!/usr/bin/env python3
"""Writes assets/ui/social.manifest: the pieces of the social screens (the connect popups, the friends
panel, the invitations, the gift centre and its panels, the chat, the leaderboards and their prizes),
each one a kit template with its size, colours and picture, as tools/art/ui.py makes the others.

Run from the repository root: python3 tools/art/social.py
"""
from manifest import fields, q
from palette import BUTTON
from ui import CHECK, CROSS, MINUS, NEXT, BACK, badge, button, emblem, glyph, panel, picture, pill, plain, ribbon, \
    roundicon, switch, tab, write_manifest

OUT = 'assets/ui'
UP = 'M30 60 L50 38 L70 60'
DOWN = 'M30 40 L50 62 L70 40'
SEND = 'M26 50 L74 30 L62 72 L50 56 Z'


def checkbox(out, w, ticked):
    c = BUTTON['white']
    glyph_path = CHECK if ticked else ''
    return '%s kit/glyphbutton.svg %s' % (q(out), fields(w=w, h=w, light=c[0], base=c[1], dark=c[2], edge='4b2399',
                                                          glyph=glyph_path))


def tick(out, w):
    c = BUTTON['green']
    return '%s kit/glyphbutton.svg %s' % (q(out), fields(w=w, h=w, light=c[0], base=c[1], dark=c[2], edge='ffffff',
                                                          glyph=CHECK))


def main():
    lines = [
        # The connect and disconnect confirmations, and the prompt that offers to connect.
        panel('FB_popups/panel.png', 580, 350, 'cream', r=34, rimw=26),
        ribbon('FB_popups/connect_title.png', 440, 110, 'blue', 'CONNECT', fs=44),
        ribbon('FB_popups/disconnect_title.png', 440, 110, 'red', 'DISCONNECT', fs=40),
        button('FB_popups/connect.png', 220, 72, 'blue', 'CONNECT', fs=34),
        button('FB_popups/disconnect.png', 220, 72, 'red', 'DISCONNECT', fs=30),
        button('FB_popups/cancel.png', 200, 72, 'grey', 'CANCEL', fs=34),
        roundicon('FB_popups/friends.png', 120, 'blue', 'busts-in-silhouette', size=62),
        panel('fbLogin/panel.png', 640, 400, 'cream', r=36, rimw=28),
        ribbon('fbLogin/title.png', 520, 120, 'blue', 'PLAY WITH FRIENDS', fs=36),
        emblem('fbLogin/gift.png', 110, 'red', 'wrapped-gift', size=64),
        emblem('fbLogin/chat.png', 110, 'green', 'speech-balloon', size=64),
        emblem('fbLogin/friends.png', 110, 'blue', 'handshake', size=64),
        emblem('fbLogin/share.png', 110, 'gold', 'camera-with-flash', size=64),
        button('fbLogin/connect.png', 260, 80, 'blue', 'CONNECT', fs=38),

        # The friends panel.
        panel('friendsTab/panel.png', 320, 600, 'violet', r=30, rimw=22),
        panel('friendsTab/rows.png', 232, 372, 'dark', r=18, rimw=10),
        panel('friendsTab/details.png', 250, 330, 'cream', r=26, rimw=20),
        button('friendsTab/invite.png', 220, 64, 'green', 'INVITE', fs=32),
        button('friendsTab/join.png', 190, 58, 'green', 'JOIN', fs=30),
        button('friendsTab/album.png', 190, 58, 'blue', 'ALBUM', fs=30),
        glyph('friendsTab/up.png', 58, 'gold', UP),
        glyph('friendsTab/down.png', 58, 'gold', DOWN),
        plain('friendsTab/frame.png', 'kit/frame.svg', 130, 130),
        badge('friendsTab/level.png', 56, 'red'),

        # The invitations.
        panel('InviteFriend/panel.png', 900, 560, 'cream', r=34, rimw=26),
        ribbon('InviteFriend/title.png', 440, 110, 'green', 'INVITE FRIENDS', fs=38),
        button('InviteFriend/send.png', 220, 64, 'green', 'INVITE', fs=32),
        checkbox('InviteFriend/box.png', 30, False),
        tick('InviteFriend/tick.png', 30),

        # The gift centre, the send-gift panel and the item request.
        panel('gift_center/panel.png', 920, 520, 'cream', r=34, rimw=26),
        panel('gift_center/row.png', 844, 90, 'white', r=18, rimw=10),
        panel('gift_center/strip.png', 520, 80, 'cream', r=14, rimw=6),
        ribbon('gift_center/title.png', 440, 110, 'red', 'GIFT CENTER', fs=42),
        panel('gift_center/kind.png', 250, 180, 'white', r=24, rimw=14),
        button('gift_center/send.png', 180, 54, 'green', 'SEND', fs=28),
        button('gift_center/ask.png', 180, 54, 'blue', 'ASK', fs=28),
        panel('SendGift/panel.png', 980, 580, 'cream', r=34, rimw=26),
        ribbon('SendGift/title.png', 440, 110, 'green', 'SEND A GIFT', fs=40),
        plain('SendGift/giftbox.png', 'kit/giftbox.svg', 220, 250),
        button('SendGift/send.png', 220, 64, 'green', 'SEND', fs=34),
        button('SendGift/more.png', 80, 30, 'violet', '', fs=16),
        checkbox('SendGift/box.png', 44, False),
        tick('SendGift/tick.png', 44),
        panel('requestItem/panel.png', 760, 520, 'cream', r=34, rimw=26),
        ribbon('requestItem/title.png', 440, 110, 'blue', 'ASK FRIENDS', fs=40),
        panel('requestItem/message.png', 560, 110, 'white', r=18, rimw=8),

        # The chat.
        panel('chat_pannels/panel.png', 1060, 600, 'violet', r=34, rimw=24),
        panel('chat_pannels/page.png', 1000, 420, 'cream', r=24, rimw=14),
        panel('chat_pannels/input.png', 820, 70, 'white', r=35, rimw=8),
        roundicon('chat_pannels/send.png', 76, 'green', 'envelope', size=56),
        tab('chat_pannels/tab_on.png', 200, 64, 'gold'),
        tab('chat_pannels/tab_off.png', 200, 64, 'violet'),
        panel('chat_pannels/emoji.png', 96, 96, 'white', r=20, rimw=8),
        panel('chat_pannels/row.png', 560, 84, 'white', r=20, rimw=8),

        # The leaderboards and their prizes.
        panel('leaderBoard/panel.png', 1096, 510, 'violet', r=34, rimw=26),
        ribbon('leaderBoard/title.png', 460, 110, 'gold', 'LEADERBOARDS', fs=40),
        pill('leaderBoard/clock.png', 300, 54),
        panel('leaderBoard/me.png', 190, 300, 'cream', r=26, rimw=18),
        button('leaderBoard/prizes.png', 180, 60, 'green', '', fs=30),
        panel('leaderBoard/prizes_panel.png', 900, 560, 'cream', r=34, rimw=26),
        ribbon('leaderBoard/prizes_title.png', 440, 110, 'green', 'PRIZES', fs=44),
        panel('leaderBoard/prize_row.png', 330, 90, 'white', r=20, rimw=10),
        emblem('leaderBoard/place1.png', 70, 'gold', '1st-place-medal'),
        emblem('leaderBoard/place2.png', 70, 'grey', '2nd-place-medal'),
        emblem('leaderBoard/place3.png', 70, 'orange', '3rd-place-medal'),
        emblem('leaderBoard/place4.png', 70, 'blue', 'sports-medal'),
    ]
    write_manifest(OUT, 'social.manifest', 'The pieces of the social screens.', lines, 'social.py')


if __name__ == '__main__':
    main()
