#!/usr/bin/env python3
"""Writes a merge save ("LocalSave/UserData.bin") into a run's data folder, for the merge
mode's end-to-end runs.

The save is the one the game itself writes: the MessagePack array of the merge record (field i
of the record is element i, in the order of game/merge/core/save/MergeSaveRecords.h), wrapped
as one MessagePack extension of type 99 holding the plain length and one LZ4 block (written
here as literals only, which every LZ4 decoder expands), with version 1 (the local form). The
game reads it only for its owner: the signed-in user's "firebaseUserId". By default that is
the guest of a run made before in the same folder (its settings hold the last user id).

  gen_merge_fixtures.py --data DIR [--user ID] [--now 2027-01-01T09:00:00Z] CASE

CASE is one of
  inventory  two stored flowers (Rose 8, Tulip 8), the inventory unlocked, an empty album
  customer   one customer ordering a Base of level 2, and that object on the board; a second
             customer orders what the board lacks, so serving the first leaves the day's
             missions open (no grand reward)
  energy     no green hearts, 30 gems, no free refill left
  missions   three customers whose orders the board lacks, the tutorials past their first step
             (the customer panel's notebook shows the day's missions)
"""
import argparse
import datetime
import json
import pathlib
import struct
import sys

LOCAL_FILE = "LocalSave/UserData.bin"
USER_ID_SETTING = "SocialServices_LastFirebaseUserId"
STANDARD, LEVEL_BLOCKER = 0, 3


# Integer forms from the narrowest: MessagePack code, packing, lowest and highest value.
SMALLEST_INTS = ((0xCC, ">B", 0, 255), (0xCD, ">H", 0, 65535), (0xCE, ">I", 0, 2**31 - 1),
                 (0xD0, ">b", -128, -1), (0xD1, ">h", -32768, -1), (0xD2, ">i", -2**31, -1))
INT32_ONLY = ((0xD2, ">i", -2**31, 2**31 - 1),)


def mp(value, smallest_ints=False) -> bytes:
    """MessagePack of None, bool, int (32 bits), float (as float32), str and lists. Integers
    past the one-byte forms are int32, or with `smallest_ints` in their smallest form, as the
    game's own writer packs them."""
    if value is None:
        return b"\xc0"
    if isinstance(value, bool):
        return b"\xc3" if value else b"\xc2"
    if isinstance(value, float):
        return b"\xca" + struct.pack(">f", value)
    if isinstance(value, int):
        if 0 <= value < 128 or -32 <= value < 0:
            return struct.pack(">b" if value < 0 else ">B", value)
        for code, fmt, low, high in SMALLEST_INTS if smallest_ints else INT32_ONLY:
            if low <= value <= high:
                return bytes([code]) + struct.pack(fmt, value)
        raise ValueError(f"{value} does not fit 32 bits")
    if isinstance(value, str):
        data = value.encode()
        if len(data) < 32:
            return bytes([0xA0 | len(data)]) + data
        if len(data) < 256:
            return b"\xd9" + bytes([len(data)]) + data
        return b"\xda" + struct.pack(">H", len(data)) + data
    if isinstance(value, list):
        head = bytes([0x90 | len(value)]) if len(value) < 16 else b"\xdc" + struct.pack(">H", len(value))
        return head + b"".join(mp(v, smallest_ints) for v in value)
    raise TypeError(type(value))


def lz4_literals(data: bytes) -> bytes:
    n = len(data)
    token = bytes([min(n, 15) << 4])
    extra = b""
    if n >= 15:
        rest = n - 15
        extra = b"\xff" * (rest // 255) + bytes([rest % 255])
    return token + extra + data


def compressed(plain: bytes) -> bytes:
    body = b"\xd2" + struct.pack(">i", len(plain)) + lz4_literals(plain)
    if len(body) <= 255:
        head = b"\xc7" + bytes([len(body)])
    elif len(body) <= 65535:
        head = b"\xc8" + struct.pack(">H", len(body))
    else:
        head = b"\xc9" + struct.pack(">I", len(body))
    return head + b"\x63" + body


def merge_time(now: datetime.datetime) -> str:
    """The merge mode's date-time text, "MM/dd/yyyy h:mm:ss tt"."""
    hour = now.hour % 12 or 12
    return f"{now:%m/%d/%Y} {hour}:{now:%M:%S} {'AM' if now.hour < 12 else 'PM'}"


def record(case: str, user: str, now: datetime.datetime) -> list:
    stamp = merge_time(now)
    board, customers, flowers = [], [], []
    gem, energy, container_dirty, main_step = 0, 100, False, 0
    if case == "inventory":
        flowers = [["Rose", 8], ["Tulip", 8]]
        container_dirty = True
    elif case == "customer":
        board = [["Base", 2, 2, 3, STANDARD, 0]]
        customers = [[101, [["Base", 2, 1]], [0], [25]], [102, [["Base", 5, 1]], [0], [40]]]
    elif case == "missions":
        customers = [[101, [["Base", 5, 1]], [0], [25]], [102, [["Base", 6, 1]], [0], [40]],
                     [103, [["Base", 4, 1]], [0], [30]]]
        main_step = 2
    elif case == "energy":
        gem, energy = 30, 0
    # The fields in the record's order.
    return [
        board,                      # boardObjects: branch, level, x, y, type, active factor
        customers,                  # customers: id, orders (branch, level, quantity), reward ids, quantities
        flowers,                    # flowerContainer
        [0, gem, energy, 0],        # currency: coin (unused), gem, energy, free energy refills left
        [5, [], False],             # flowerCollection: capacity, flowers, dirty
        1,                          # goal
        1800.0,                     # remainSecondsForNextEnergy
        0,                          # dailyEnergyGemPurchaseCount
        [True],                     # dirties: the board above is the board
        False,                      # claimDailyMissionReward
        4,                          # containerSlotCount
        main_step,                  # tutorialMainStep
        0,                          # tutorialSubStep
        stamp,                      # endSessionTime
        container_dirty,            # flowerContainerDirty: the inventory is unlocked
        1,                          # version: the local file's
        [1, 2],                     # tutorialRecord: the first merge and the access tutorials done
        user,                       # userId
        stamp,                      # currentMissionDate: today's customers stand
    ]


def guest_id(data: pathlib.Path) -> str:
    settings = json.loads((data / "settings.json").read_text())
    value = settings.get("string", {}).get(USER_ID_SETTING)
    if not isinstance(value, str) or not value:
        sys.exit(f"{data / 'settings.json'} holds no {USER_ID_SETTING}: run the game there first or pass --user")
    return value


def main() -> None:
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("--data", required=True, type=pathlib.Path, help="the run's data folder")
    parser.add_argument("--user", help="the save's owner (default: the folder's last signed-in user)")
    parser.add_argument("--now", default="2027-01-01T09:00:00Z", help="the run's clock, UTC")
    parser.add_argument("case", choices=["inventory", "customer", "energy", "missions"])
    args = parser.parse_args()
    now = datetime.datetime.strptime(args.now, "%Y-%m-%dT%H:%M:%SZ")
    user = args.user or guest_id(args.data)
    out = args.data / LOCAL_FILE
    out.parent.mkdir(parents=True, exist_ok=True)
    out.write_bytes(compressed(mp(record(args.case, user, now))))
    print(out)


if __name__ == "__main__":
    main()
