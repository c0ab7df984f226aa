#!/usr/bin/env python3
"""Writes tests/matrix/tour.drive, the tour of every screen that the corrupt-disc matrix
drives on each broken disc (and that serves any other check wanting every screen visited).

    python3 tests/matrix/make_tour.py > tests/matrix/tour.drive

Each game is opened from the menu and swept: a click on every point of a grid over the
desktop, drags one and two steps right and down from the same points, its keys, time for its
clocks to run out; then its help and Escape. The grid never touches the game's own exit, nor
the menu's exit and sound button, should the game have closed meanwhile. The competition is
played from its way in: every room at every difficulty for one player, the reward film of
room 5 at hard, two players with a refused start, both score tables.
"""

# The menu's hot spots (shell/menu_entries.h): left, top, width, height.
MENU = {1: (426, 41, 56, 45), 2: (319, 143, 84, 68), 3: (290, 227, 82, 69), 4: (465, 380, 76, 60),
        5: (320, 82, 78, 61), 6: (215, 20, 80, 55), 7: (201, 312, 79, 54), 8: (419, 101, 77, 63),
        9: (303, 21, 81, 55), 10: (495, 119, 82, 62), 11: (199, 371, 86, 63), 12: (283, 383, 81, 63),
        13: (403, 184, 66, 51), 14: (373, 383, 79, 60), 15: (297, 302, 81, 62), 17: (422, 241, 89, 66),
        18: (531, 0, 94, 81), 19: (56, 280, 113, 137)}
# Each game's exit button (out1, as the driver's dump gives it), which the sweep leaves alone.
EXITS = {1: (27, 370), 2: (387 + 70, 262 + 57), 3: (43, 404), 4: (31, 398), 5: (33, 396), 6: (27, 370),
         7: (69, 370), 8: (27, 391), 9: (41, 372), 10: (560, 378), 11: (23, 380), 12: (23, 380),
         13: (296, 385), 14: (38, 380), 15: (30, 392)}
MENU_EXIT = (553, 412, 50, 50)
MENU_SOUND = (584, 104, 43, 47)
# What a game needs before its sweep: the dice race and the picture pairs open on a chooser.
FIRST = {2: ["click 420 180", "wait 1500"], 13: ["click 181 165", "wait 1500"]}
# Keys after the sweep: the dice race throws, the cipher puzzle types letters and opens its
# keyboard window, the digit trail moves by the arrows.
JIGSAW_TRAY = (573, 171)
JIGSAW_PLACES = [(152 + 80 * i, 77 + 80 * j) for j in range(5) for i in range(5)]
KEYS = {2: ["key Return", "wait 3000"] * 25,
        5: [line for x, y in JIGSAW_PLACES for line in (f"down {JIGSAW_TRAY[0]} {JIGSAW_TRAY[1]}", f"move {x} {y}",
                                                        f"up {x} {y}", "wait 300")],
        3: ["type hjkl;'fdsa", "wait 200", "click 329 424", "wait 500", "key Escape", "wait 200"],
        7: ["key Left", "wait 300", "key Up", "wait 300", "key Right", "wait 300", "key Down", "wait 300"]}
# Time for the clocks: five minutes run out in the cipher puzzle and the jigsaw, thirty
# seconds in the picture naming quiz.
LONG_WAIT = {3: 302000, 5: 302000, 10: 35000}


def inside(x, y, rect, margin=4):
    left, top, width, height = rect
    return left - margin <= x < left + width + margin and top - margin <= y < top + height + margin


def middle(rect):
    left, top, width, height = rect
    return left + width // 2, top + height // 2


def sweep(entry):
    exit_rect = (*EXITS[entry], 50, 50)
    safe = lambda x, y: not any(inside(x, y, r) for r in (exit_rect, MENU_EXIT, MENU_SOUND))
    lines = []
    for y in range(40, 470, 45):
        for x in range(40, 630, 45):
            if safe(x, y):
                lines += [f"click {x} {y}", "wait 150"]
    for y in range(60, 440, 90):
        for x in range(60, 560, 90):
            for dx, dy in ((45, 0), (0, 45), (90, 0), (0, 90)):
                if safe(x, y) and safe(x + dx, y + dy):
                    lines += [f"down {x} {y}", f"move {x + dx // 2} {y + dy // 2}", f"up {x + dx} {y + dy}", "wait 400"]
    return lines


def leave():
    return ["key F1", "wait 200"] + ["key Escape", "wait 500"] * 3


def game(entry, first=None):
    x, y = middle(MENU[entry])
    lines = [f"# entry {entry}", f"move {x} {y}", "wait 100", f"click {x} {y}", "wait 1500"]
    lines += (first or FIRST.get(entry, [])) + sweep(entry) + KEYS.get(entry, [])
    lines += ["key Return", "wait 1000", "key Space", "wait 1000", f"wait {LONG_WAIT.get(entry, 20000)}"]
    return lines + leave()


# The competition's places (tests/competition/*_driver_test.cpp).
ENTRY16 = ["click 74 89", "wait 1200"]
ONE_PLAYER_HUB = ENTRY16 + ["click 390 148", "type lpl]", "click 415 326", "wait 300"]
NEXT_ROOM = ["click 30 460", "wait 6000"]
DIFFICULTY = {1: "click 411 293", 2: "click 264 291", 3: "click 150 294"}
ANSWER_Y = {1: 269, 2: 323, 3: 376}
# Room 5 at hard asks in table order; the right answers of the sample disc's set 45.
ROOM5_HARD_RIGHT = [2, 1, 3, 3, 1, 1, 3, 2, 3, 1, 2]


def round_in_room(difficulty, answers):
    lines = ["click 370 460", "wait 500", DIFFICULTY[difficulty], "click 360 358", "wait 1500"]
    for a in answers:
        lines += [f"click 607 {ANSWER_Y[a]}", "wait 4100"]
    return lines


def competition():
    lines = ["# the competition, one player: the score table; room 5 at hard, answered right to its",
             "# reward film, watched and left; every room at every difficulty"]
    lines += ONE_PLAYER_HUB + ["click 484 459", "wait 500", "key Escape", "wait 300"]
    lines += ["click 609 460", "wait 6000", "click 609 460", "wait 6000"]
    lines += round_in_room(3, ROOM5_HARD_RIGHT)
    lines += ["wait 300", "click 265 287", "wait 20000", "click 441 358", "wait 5000", "key Escape", "wait 1000"]
    for room in range(1, 7):
        for difficulty in (1, 2, 3):
            lines += round_in_room(difficulty, [1, 2]) + ["click 418 145", "wait 500", "wait 31000", "key Escape",
                                                          "wait 1000"]
        lines += NEXT_ROOM
    lines += ["key Escape", "wait 1000"] * 3
    lines += ["# two players: a start refused for a missing name, the two-player table, a round"]
    lines += ENTRY16 + ["click 388 320", "click 215 234", "type h", "click 455 333", "wait 500", "key Escape",
                        "wait 300", "click 429 234", "type lpl]", "click 455 333", "wait 500",
                        "click 484 459", "wait 500", "key Escape", "wait 300"]
    lines += round_in_room(2, [1, 2, 3, 1]) + ["wait 31000"]
    lines += ["key Escape", "wait 1000"] * 4
    return lines


def tour():
    lines = ["# The tour of every screen for the corrupt-disc matrix, written by tests/matrix/make_tour.py",
             "# (change that, not this): every game swept, the about screens, the help, the competition."]
    lines += ["wait 100", "key Escape", "wait 300"]
    for entry in range(1, 16):
        lines += game(entry)
    lines += ["# the dice race's other board"] + game(2, ["click 220 295", "wait 1500"])
    x, y = middle(MENU[17])
    lines += ["# entry 17, the program's picture, closed by a click", f"click {x} {y}", "wait 1500", "click 320 240",
              "wait 500"]
    x, y = middle(MENU[18])
    lines += ["# entry 18 and its credits", f"click {x} {y}", "wait 1500", "click 50 28", "wait 15000", "close",
              "wait 500"] + leave()
    x, y = middle(MENU[19])
    lines += ["# entry 19, the help at its contents; F1 on the menu", f"click {x} {y}", "wait 1500", "key F1", "wait 200"]
    lines += competition()
    lines += ["# -- menu check --",
              "# Back on the menu, entry 1 must still open its screen and the menu be on top again;",
              "# then the exit sequence ends the program."]
    lines += ["key Escape", "wait 500"] * 2
    lines += ["matrix menu check", "click 454 63", "wait 1500", "key Escape", "wait 500", "key Escape", "wait 500",
              "get mg1", "click 578 437", "wait 10000"]
    return "\n".join(lines) + "\n"


if __name__ == "__main__":
    print(tour(), end="")
