#!/usr/bin/env python3
"""Writes the seed corpora of the fuzz targets under fuzz/corpus/<name>/ from the shipped data
(assets/) and from records of the forms the game and its tests write. Run it again after a
format changes; the files are committed. Inputs the fuzzers found faults with sit beside the
seeds in the same folders and are kept (a seed of the same name is rewritten). Usage:
scripts/fuzz_seeds.py"""
import base64
import importlib.util
import json
import os
import pathlib

ROOT = pathlib.Path(__file__).resolve().parent.parent
CORPUS = ROOT / "fuzz" / "corpus"
ASSETS = ROOT / "assets"
DEVICE_ID = b"fuzz-device"  # fuzz/FuzzSupport.h kDeviceId
MANDATORY = "mwovjtpamcjaytifnhyqlbprths"


def scramble(data: bytes) -> bytes:
    return bytes(b ^ DEVICE_ID[i % len(DEVICE_ID)] for i, b in enumerate(data))


def compact(obj) -> str:
    return json.dumps(obj, separators=(",", ":"), ensure_ascii=False)


def script(name: str):
    """Another script of this folder as a module, for the forms it writes."""
    spec = importlib.util.spec_from_file_location(name, ROOT / "scripts" / f"{name}.py")
    module = importlib.util.module_from_spec(spec)
    spec.loader.exec_module(module)
    return module


def write(target: str, name: str, data) -> None:
    folder = CORPUS / target
    folder.mkdir(parents=True, exist_ok=True)
    (folder / name).write_bytes(data if isinstance(data, bytes) else data.encode("utf-8"))


# A level in progress as the level runner keeps it under "gameData".
LEVEL_RECORD = compact({"time": 118.5, "objects": [{"id": "T000Rose", "x": 1.25, "y": 0.5, "z": -2}],
                        "holder": ["T001Daisy"], "boosters": {"freeze": 1}})
ADS_RECORD = compact({"removeAds": False, "interstitialCount": 3, "lastShown": "2027-01-01 09:00:00"})


def settings_store():
    write("settings_store", "empty", "")
    write("settings_store", "empty_object", "{}")
    write("settings_store", "sections", compact({"int": {}, "float": {}, "string": {}}))
    write("settings_store", "player", compact({
        "int": {"level": 12, "diamond": 300, "heart": 5, "sound": 1, "-1": -2147483648},
        "float": {"music": 0.75, "big": 3.4028234663852886e38, "tiny": 1e-45, "nan": "NaN",
                  "inf": "Infinity", "ninf": "-Infinity"},
        "string": {"gameData": LEVEL_RECORD, "heartDate": "2027-01-01 09:00:00", "esc": "a\"b\\c\n\u0001\u00e9"}}))
    write("settings_store", "wrong_types", compact({"int": {"a": "1", "b": 1.5}, "float": {"c": True},
                                                   "string": {"d": 3}}))
    write("settings_store", "not_object", "[1,2,3]")
    write("settings_store", "torn", compact({"int": {"level": 12}, "string": {"x": "abc"}})[:17])


def save_store():
    records = compact({"_keys": ["ads", "a", "b"], "_values": [ADS_RECORD, "{}", ""]})
    for name, text in [("records", records), ("empty", "{}"), ("only_keys", compact({"_keys": ["ads"]})),
                       ("dupes", compact({"_keys": ["a", "a"], "_values": ["1", "2"]})),
                       ("mismatch", compact({"_keys": ["a", "b"], "_values": ["1"]}))]:
        write("save_scrambled", name, scramble(text.encode()))
        write("save_plain", name, text)
        write("save_plain", name + ".b64", base64.b64encode(scramble(text.encode())).decode())
    write("save_scrambled", "unscrambled", records)
    write("save_scrambled", "torn", scramble(records.encode())[:20])


def tables():
    configs = ASSETS / "Configs"
    for csv in sorted(configs.glob("*.csv")):
        write("config_table", csv.stem, csv.read_bytes())
    write("config_table", "all_types", "A,B,C,S,F,X,Y,K\n1,-2,9007199254740993,a\\nb,true,1.5,-0.1,Mid\n"
                                       "2147483647,32767,-9223372036854775808,,0,NaN,1e308,high\n"
                                       "x,y,z,,maybe,,,\r\n3,4,5,c,1,-Infinity,5e-324,\n")
    write("config_table", "crlf", "h\r\n1,2,3,s,false,0,0,Low\r\n\r\n4,5,6,t,true,1,1,Low")
    levels = configs / "ConfigLevels.csv"
    write("level_table", "ConfigLevels", levels.read_bytes())
    lines = levels.read_text().splitlines()
    write("level_table", "head", "\n".join(lines[:12]) + "\n")
    write("level_table", "gaps", lines[0] + "\n1,,1,,6,100,0,6,0,10,10,0,0\n40,From,2,,20,300,1,20,3,10,10,1,1\n"
                                 "20,1,2,,12,200,2,12,2,10,10,0,0\n")
    write("level_table", "header_only", lines[0] + "\n")


def custom_level():
    default = (ASSETS / "DefaultLevelData.json").read_bytes()
    write("custom_level", "DefaultLevelData", default)
    write("custom_level", "small", compact({"level": {"count": [24], "time": [200],
                                                      "from10": {"count": [30, 33], "time": [250]},
                                                      "11,12;20": {"count": [36], "time": [300]}},
                                            "extraObject": {"extraObjectPercent": ["1:0.5,2:0.25"],
                                                            "from20": {"extraObjectPercent": ["3:1"]}}}))
    write("custom_level", "numbers", "1,2.5/3.5?-4;:x\"!7")
    write("custom_level", "empty", "")


REMOTE_KEYS = [  # fuzz/fuzz_remote_config.cpp kKeys, in order
    "TimeBetween2IntersGameplay", "TimeBetween2IntersVeradEvezu", "TimeBetween2IntersGeneral",
    "CoinToContinue", "EventOffer", "OptionLimitContinueVideo", "EnableFreeContinueFromLvl1To10",
    "SpecialWeek", "SocialServices", "LeaderboardEnable", "ExtraBoxCondition", "MatchPass",
    "StarTournament", "CustomLevel", "TutorialDrag", "DailyReward", "MiniGame", "ForceUpdate",
    "ObjectSize", "PrivacyLink", "LevelShowRating", "ShopGetFreeCoin", "ContinueGetFreeCoin",
    "appsflyer_client_ad_revenue_timeframe", "appsflyer_client_ad_revenue_threshold", "IP_API_Key",
    "EnableSplashAd", "LevelStartShowInter", "LevelStartShowAdBreak", "LevelStartShowSplashAd",
    "ForceOffAudioAds", "OfflineAds", "AudioAdSettings", "ConfigLevelSetting", "EnableDoubleChest",
    "ZiradiDadodur", "MiniGameLevelUnlock", "MiniGameForCampaign", "MiniGameForCampaignPairs",
    "InitialCoinValue", "AutoHintConfig", "BannerManualEnable", "BannerManualRefreshRate",
    "CustomSegment", "ForceInternetToPlay", "FakeRating", "LevelDependentEvents", "VeradEvezu",
]
REMOTE_VALUES = {
    "AudioAdSettings": compact({"enable": True, "start_level": 12, "pacing": 120}),
    "ConfigLevelSetting": compact({"StorageLocation": "levels/ConfigLevels.csv", "Version": "1.2.3",
                                   "UseCsvConfig": True, "UseLocalCsv": False}),
    "LevelDependentEvents": compact({"events": [{"eventName": "^CompleteLevel_([1-9]\\d*)$", "levelMode": "exact",
                                                 "eventNameMode": "format", "levels": [1, 5, 15]}]}),
    "AutoHintConfig": "5|10",
    "ZiradiDadodur": compact({"is_enable": True, "start_level": 20}),
    "ObjectSize": "120",
    "CustomLevel": compact({"level": {"count": [24], "time": [200]}}),
}


def remote_config():
    for i, key in enumerate(REMOTE_KEYS):
        value = REMOTE_VALUES.get(key, "")
        write("remote_config", f"{i:02d}_{key}", bytes([i]) + value.encode())
    for i, text in enumerate(["true", "0", "120.7", "-5", "1e3", "yes", "NaN", " 42 "]):
        write("remote_config", f"typed_{i}", bytes([i * 7 % len(REMOTE_KEYS)]) + text.encode())
    unlock = REMOTE_KEYS.index("MiniGameLevelUnlock")
    for name, text in [
        ("built_in", compact({"unlockLevelsData": [
            {"from": 1, "to": 3, "step": 0, "reward": 2}, {"from": 4, "to": 5, "step": 2, "reward": 2},
            {"from": 6, "to": 10, "step": 5, "reward": 5}, {"from": 11, "to": 17, "step": 10, "reward": 5},
            {"from": 18, "to": 32, "step": 20, "reward": 5}, {"from": 33, "to": 37, "step": 30, "reward": 5},
            {"from": 38, "to": 40, "step": 50, "reward": 10}]})),
        ("unsorted", compact({"unlockLevelsData": [{"from": 9, "to": 8, "step": 3, "reward": 1},
                                                   {"from": 1, "to": 2, "step": 0, "reward": 1}]})),
        ("past_the_cap", compact({"unlockLevelsData": [{"to": 2000000000, "step": 1}]})),
        ("huge_steps", compact({"unlockLevelsData": [{"to": 50, "step": 2147483647},
                                                     {"to": 60, "step": -2147483648}]})),
        ("negative_to", compact({"unlockLevelsData": [{"to": -5, "step": 1}]})),
        ("mistyped", compact({"unlockLevelsData": [1, "two", {"to": "3", "step": 1.5}, None]})),
        ("empty", compact({"unlockLevelsData": []})),
    ]:
        write("remote_config", f"unlock_{name}", bytes([unlock]) + text.encode())
    offline_ads = REMOTE_KEYS.index("OfflineAds")
    for name, text in [
        ("playgap", compact({"enable": True, "provider": "playgap"})),
        ("crosspromo_full", compact({"enable": True, "provider": "CrossPromo", "coinInterValue": 0,
                                     "starInterValue": 7, "dailyInterCap": 0})),
        ("numbered_provider", compact({"enable": True, "provider": 1})),
        ("provider_text_number", compact({"provider": "2", "coinInterValue": -5})),
        ("fraction_and_text", compact({"coinInterValue": 3.5, "enable": "true"})),
        ("too_large", '{"enable":true,"provider":"PlayGap","starInterValue":4294967296}'),
        ("not_an_object", "[1,2]"),
    ]:
        write("remote_config", f"offline_ads_{name}", bytes([offline_ads]) + text.encode())
    merge = REMOTE_KEYS.index("VeradEvezu")
    built_in = json.loads(json.loads((ASSETS / "SO/VeradEvezu/LocalRemoteConfigs.json").read_text())["_value"])
    for name, record in [
        ("valid", built_in),
        ("no_gem_convert", {k: v for k, v in built_in.items() if k != "gem_convert"}),
        ("short_crossbreed", dict(built_in, crossbreed_cost=[10, 5])),
        ("short_mission_entry", dict(built_in, mission=[[1, 2], [3]])),
        ("no_blocker_no_album", {k: v for k, v in built_in.items() if k not in ("blocker", "album_slot_cost")}),
    ]:
        write("remote_config", f"veradevezu_{name}", bytes([merge]) + compact(record).encode())
    write("remote_config", "veradevezu_not_json", bytes([merge]) + b"{\"boardsize\":[7,")


def cloud_save():
    full = {"level": 15, "coin": 1200, "boosterTutorialStatus": 5, "lastLevelPushLeaderboard": 10,
            "totalPack": 2, "totalObjectUnlocked": 30, "progressPack": 4, "star": 7,
            "freeze": 1, "hint": 2, "timeBooster": 0, "thunder": 3, "extraBox": 1, "tileReturn": 2,
            "eventOfferIndex": 1, "eventOffer": "offer", "GESMatchPassData": "{}", "matchPassData": "",
            "PalvineMergeStr": base64.b64encode(b"merge").decode(), "themeCollection": "1,0,1"}
    write("cloud_save", "full", compact(full))
    write("cloud_save", "texts", compact({"level": "12", "coin": "abc", "star": 3.0, "totalPack": -1}))
    write("cloud_save", "no_level", compact({"coin": 5}))
    write("cloud_save", "big", compact({"level": 2147483648, "coin": -2147483649, "star": 1.5}))


def level_progress():
    # Records of the form the level runner writes (its save tests restore these kinds).
    def tile(kind, x, z, hold=False, clone=0):
        return {"posx": x, "posy": 0.5, "posz": z, "rotx": 0.0, "roty": 90.0, "rotz": 0.0,
                "uniqueID": kind, "cloneIndex": clone, "isHold": hold}
    kinds = [line.split(",")[0] + "_" + line.split(",")[1]
             for line in (ASSETS / "Configs" / "ConfigObjects.csv").read_text().splitlines()[1:5]]
    record = {"remainTime": 118.5, "maxTime": 200.0, "starCount": 2, "usingExtraBox": False,
              "isOutOfBox": False,
              "dragableObjs": [tile(k, i * 0.3, -i * 0.2, hold=(i == 0), clone=i % 3)
                               for i, k in enumerate(kinds * 3)]}
    write("level_progress", "record", compact(record))
    write("level_progress", "extra_box", compact(dict(record, usingExtraBox=True, isOutOfBox=True)))
    write("level_progress", "by_index", compact(dict(record, dragableObjs=[{"index": "3", "posx": 1}])))
    write("level_progress", "missing_keys", compact({"remainTime": 1, "dragableObjs": []}))
    write("level_progress", "empty", "")


def remote_depth():
    # Three bytes of depth (20 bits), one of bracket kind, then the innermost value.
    def seed(depth, objects, leaf):
        return bytes([depth >> 12 & 0xFF, depth >> 4 & 0xFF, (depth & 0xF) << 4, 1 if objects else 0]) + leaf
    write("remote_depth", "flat", seed(0, False, b"1"))
    write("remote_depth", "within", seed(500, False, b'"x"'))
    write("remote_depth", "past", seed(512, True, b"[]"))
    write("remote_depth", "deep_arrays", seed(100000, False, b"1"))
    write("remote_depth", "deep_objects", seed(100000, True, b"{}"))


def bundle_manifest():
    def pack(name, assets):
        header = {"name": name, "assets": [{"name": n, "size": len(d)} for n, d in assets]}
        return b"TBND1\n" + compact(header).encode() + b"\n" + b"".join(d for _, d in assets)
    manifest = compact({"bundles": ["tiles", "../../outside", "/abs", "sub/x", ".."]}).encode()
    write("bundle_manifest", "manifest", pack("Main", [("AssetBundleManifest", manifest)]))
    write("bundle_manifest", "tiles", pack("tiles", [("Rose", b"petals"), ("Daisy", b"\xef\xbb\xbfleaf")]))
    write("bundle_manifest", "short", pack("x", [("a", b"12345")])[:-2])


def date_parser():
    for i, text in enumerate(["2027-01-01", "2027-01-01T09:00:00Z", "2027-01-01T09:00:00.1234567+05:30",
                              "1/2/2027 3:04:05 PM", "13:04", "Thu, 02 Jan 2020 03:04:05 GMT",
                              "0001-01-01T00:00:00", "9999-12-31T23:59:59.9999999Z"]):
        write("date_parser", f"text_{i}", text)
    write("date_parser", "exact_0", b"\x00" + b"2027-01-01")
    write("date_parser", "exact_1", b"\x01" + b"2027-01-01 09:00:00")
    write("date_parser", "exact_4", b"\x04" + b"Thu, 02 Jan 2020 03:04:05 GMT")


def customer_progress():
    # The merge mode's customer queue file, as the synchronizer writes it, and damaged forms.
    tutorial = {"id": 101, "level": 0, "orders": [{"branchName": "Base", "level": 2, "quantity": 1}],
                "rewardIds": [], "rewardQuantities": [3]}
    rose = {"id": 102, "level": 7, "orders": [{"branchName": "Rose", "level": 8, "quantity": 2},
                                              {"branchName": "Base", "level": 3, "quantity": 1}],
            "rewardIds": [0, 1], "rewardQuantities": [40, 2]}
    write("customer_progress", "queue", compact({"customers": [tutorial, rose],
                                                 "claimedDailyMissionReward": False}))
    write("customer_progress", "claimed_empty", compact({"customers": [], "claimedDailyMissionReward": True}))
    write("customer_progress", "no_customers", compact({}))
    write("customer_progress", "flag_not_bool", compact({"customers": [], "claimedDailyMissionReward": 1}))
    write("customer_progress", "customers_not_list", compact({"customers": {"id": 1}}))
    write("customer_progress", "bad_customer", compact({"customers": [tutorial, {"id": "x", "orders": 3}]}))
    write("customer_progress", "int_too_big", compact({"customers": [dict(rose, id=2 ** 40)]}))
    write("customer_progress", "deep", "[" * 300 + "]" * 300)
    write("customer_progress", "bad_utf8", b'{"customers":[{"id":1,"level":0,"orders":[{"branchName":"\xff\xfe","level":1,"quantity":1}],"rewardIds":[],"rewardQuantities":[]}]}')
    write("customer_progress", "not_json", "customers")


def merge_save():
    # Trimmed board records of the merge mode's light-weight board file.
    for i, text in enumerate(["Base#3#2#5#1#0", "Base#3", "", "Blocker#0#6#8#3#12", "Base#-1#0#0#0#0",
                              "Rose# +4 #-2", "Base##2", "Base#3#2#5#1#0#9"]):
        write("merge_save", f"trimmed_{i}", text)
    # The save record's MessagePack bytes, in the forms the save store writes.
    fixtures = script("gen_merge_fixtures")

    def mp(value) -> bytes:
        return fixtures.mp(value, smallest_ints=True)

    board = [["Base", 3, 2, 5, 0, 0], ["Blocker", 0, 6, 8, 3, 12], ["Generator", 1, 0, 0, 1, 0]]
    customers = [[101, [["Base", 2, 1]], [], [3]], [102, [["Base", 3, 3], ["Base", 5, 1]], [0], [70]]]
    state = [board, customers, [["Rose", 7]], [0, 200, 65536, -1], [5, [["Rose", 1, True]], False], 4, 12.5, 1,
             [True], False, 6, 2, -1, "2027-05-01 22:00:00", True, 3, [1, 2], "user-1", "2027-05-01"]
    write("merge_save", "state_whole", mp(state))
    write("merge_save", "state_defaults", mp([None, None, None, [0, 0, 0, 0], [0, None, False]] + [0, 0.0, 0, None]
                                            + [False, 0, 0, 0, None, False, 0, None, None, None]))
    write("merge_save", "state_short", mp([board, None, None, [0, 1]]))
    write("merge_save", "state_long", mp(state + [[1, [2]], "extra"]))
    write("merge_save", "state_empty", b"\x90")
    write("merge_save", "state_nil_currency", mp([None, None, None, None]))
    write("merge_save", "state_huge_header", b"\x91\xdd\xff\xff\xff\xff\x90\x90\x90\x90")


def merge_import():
    # The cloud text of the merge save: Base64 of the MessagePack records of merge_save (run
    # first), plain and as the type 99 extension holding one LZ4 block (literals only, which
    # every LZ4 decoder expands).
    # Packed as the merge fixtures' writer packs a save.
    ext99 = script("gen_merge_fixtures").compressed
    for name in ("state_whole", "state_defaults", "state_short", "state_long"):
        plain = (CORPUS / "merge_save" / name).read_bytes()
        write("merge_import", name + "_plain", base64.b64encode(plain).decode())
        write("merge_import", name + "_lz4", base64.b64encode(ext99(plain)).decode())
    write("merge_import", "not_base64", "not base64!")
    write("merge_import", "bad_extension", base64.b64encode(b"\xc7\x05\x62\xd2\x00\x00\x00\x10").decode())


def postbid_settings():
    # The "Postbid" record fixtures of the post-bid tests, and the written-back form.
    fixtures = script("gen_postbid_fixtures")
    for name, (_, text) in fixtures.FIXTURES.items():
        write("postbid_settings", name, text)
    write("postbid_settings", "indented", json.dumps(json.loads(fixtures.FIXTURES["Valid"][1]), indent=2))
    write("postbid_settings", "empty", "")


def analytics_journal():
    line = compact({"seq": 41, "time": "2027-01-01T09:00:00.000Z", "backend": "general",
                    "name": "level_start", "params": {"level": 3, "mode": "main", "ok": True}})
    write("analytics_journal", "whole", line + "\n" + line.replace("41", "42", 1) + "\n")
    write("analytics_journal", "torn", line + "\n" + line[:30])
    write("analytics_journal", "no_break", line)
    write("analytics_journal", "not_records", '{"seq":"9"}\n{"seq":-2}\n[]\n{"seq":1.5}\n')


def chat_history():
    msg = {"Id": "m1", "Channel": "team1", "Sender": "u1", "Message": "hello", "CreatedAt": 1800000000,
           "UpdatedAt": 1800000005, "Ttl": 0}
    write("chat_history", "one", compact({"Channel": "team1", "Messages": [msg]}))
    write("chat_history", "team", compact({"Channel": "team1", "Messages": [
        dict(msg, Id="g", Kind="gift"), dict(msg, Id="m2", Message="caf\u00e9 \U0001f600", CreatedAt=1800000001)]}))
    write("chat_history", "empty", compact({"Channel": "team1", "Messages": []}))
    write("chat_history", "invalid_utf8", b'{"Channel":"t","Messages":[{"Id":"x","Message":"a\xff\xc3"}]}')
    write("chat_history", "wrong_types", compact({"Channel": 3, "Messages": [1, {"Id": 2, "CreatedAt": "x"}]}))
    write("chat_history", "torn", compact({"Channel": "team1", "Messages": [msg]})[:40])


def event_store():
    # The first byte puts the text in the main file (0), the backup (1) or both (2).
    store = compact({"checkpoint": 1, "long": "9223372036854775807", "float": 0.5,
                     "date": "5249873984000000000", "theme": "spring"})
    for where in range(3):
        write("event_store", f"store_{where}", bytes([where]) + store.encode())
    write("event_store", "torn", b"\x00" + store[:20].encode())
    write("event_store", "array", b"\x02[1,2,3]")
    write("event_store", "empty", b"\x00{}")


def tournament_file():
    row = {"score": 30, "userName": "Ann", "country": "FR", "baseScore": 12, "hoursPastSinceOpen": 3}
    write("tournament_file", "table", json.dumps(
        {"participantDataTableData": {"MaxUserAmount": 50, "participantsList": [row, dict(row, userName="Bo")]}},
        indent=4))
    write("tournament_file", "empty_table", compact({"participantDataTableData": {}}))
    write("tournament_file", "wrong_type", compact({"participantDataTableData": {"participantsList": [{"score": "3"}]}}))
    write("tournament_file", "torn", compact({"participantDataTableData": {"participantsList": [row]}})[:30])


def protected_storage():
    store = {"SocialServices_GuestDeviceSecret": "ab" * 32, "SocialServices_FacebookAccessToken": "tok"}
    write("protected_storage", "store", compact(store))
    text = compact(store)
    write("protected_storage", "one_byte_changed", text[:10] + "\x01" + text[11:])
    write("protected_storage", "torn", text[:50])
    write("protected_storage", "not_object", "[\"a\",\"b\"]")
    write("protected_storage", "escapes", compact({"k\"": "v\\\u0001", "e": "\u00e9"}))


def special_week():
    write("special_week", "user", compact({"_specialWeekString": "Halloween", "_startDateString": "10/25/2026",
                                           "CurrentProgressLevel": 7, "ClaimedReward": 5, "StartObjectIndex": 3}))
    write("special_week", "user_extremes", compact({"CurrentProgressLevel": -2147483648,
                                                    "ClaimedReward": 18446744073709551615,
                                                    "StartObjectIndex": 2147483647}))
    write("special_week", "master", compact({"special_week": "Halloween", "start_date": "10/25/2026", "days": "7",
                                             "required_level": "10"}))
    write("special_week", "date", "2/29/2028")
    write("special_week", "wrong_types", compact({"CurrentProgressLevel": "7", "_specialWeekString": 3}))


def crosspromo():
    # First byte: 0 the rewarded record, 1 the interstitial record, 2 a player event.
    def creative(cid, **over):
        c = {"creativeId": cid, "creativeName": "Creative " + cid,
             "videoUrl": f"https://cdn.example.com/{cid}.mp4",
             "endCardUrl": f"https://cdn.example.com/{cid}_end.png", "gameName": "Garden Match",
             "iconUrl": "https://cdn.example.com/icon.png", "showRate": 1}
        c.update(over)
        return c
    valid = {"games": [{"packageName": "com.qorvex.one", "showRate": 0, "creatives": [creative("a")]},
                       {"packageName": "com.qorvex.two", "showRate": 2,
                        "creatives": [creative("c0"), creative(" c0 "), creative("C0")]},
                       {"packageName": "com.qorvex.three", "showRate": 6,
                        "creatives": [creative("c1"), creative("c2", showRate=-1)]}]}
    partial = {"games": [None, {"packageName": "", "creatives": [None, {"creativeId": "p"}]},
                         {"showRate": 1, "creatives": [creative("q", videoUrl="http://x.example/v")]}]}
    records = [("valid", valid), ("partial", partial), ("empty", {}), ("no_games", {"games": []}),
               ("wrong_types", {"games": [{"showRate": "high", "creatives": {}}]})]
    for i, (name, record) in enumerate(records):
        write("crosspromo", f"record_{name}", bytes([i % 2]) + compact(record).encode())
    write("crosspromo", "record_torn", b"\x00" + compact(valid)[:40].encode())
    events = [{"type": "loaded", "creativeId": "c0"}, {"type": "load_failed", "message": "no network"},
              {"type": "closed", "creativeId": " c1 "}, {"type": "show_failed", "creativeId": "c2"},
              {"type": "completed"}, {"type": "download_clicked", "creativeId": "c0"}, {},
              {"type": 5}, {"type": "error", "message": None}]
    for i, event in enumerate(events):
        write("crosspromo", f"event_{i}", b"\x02" + compact(event).encode())
    write("crosspromo", "event_text", b"\x02not json")


def cbor(value) -> bytes:
    """The CBOR form of a JSON value (and of bytes), as the cloud database stores its records."""
    def head(major, n):
        if n < 24:
            return bytes([major << 5 | n])
        for info, size in ((24, 1), (25, 2), (26, 4), (27, 8)):
            if n < 1 << (8 * size):
                return bytes([major << 5 | info]) + n.to_bytes(size, "big")
        raise ValueError(n)
    if value is None:
        return b"\xf6"
    if value is True or value is False:
        return b"\xf5" if value else b"\xf4"
    if isinstance(value, int):
        return head(0, value) if value >= 0 else head(1, -1 - value)
    if isinstance(value, float):
        import struct
        return b"\xfb" + struct.pack(">d", value)
    if isinstance(value, bytes):
        return head(2, len(value)) + value
    if isinstance(value, str):
        raw = value.encode("utf-8")
        return head(3, len(raw)) + raw
    if isinstance(value, list):
        return head(4, len(value)) + b"".join(cbor(v) for v in value)
    return head(5, len(value)) + b"".join(cbor(k) + cbor(v) for k, v in value.items())


def cloud_records():
    def ts(seconds):
        return {"$ts": [seconds, 0]}
    write("cloud_records", "user", cbor({"firebaseUserId": "u1", "displayName": "Ann", "level": 12,
                                         "gameData": {"coin": 250, "level": 12}, "ttl": ts(1798761600)}))
    write("cloud_records", "chat", cbor({"channel": "T1", "sender": "u1", "message": "Xin chào 👋",
                                         "createdAt": ts(1798000000), "updatedAt": ts(1798000000),
                                         "ttl": ts(1798604800)}))
    write("cloud_records", "mail", cbor({"uid": "u2", "sender": "u1", "createdAt": ts(1798000000),
                                         "gifts": [{"item": "coin", "amount": 50}], "ttl": ts(1798604800)}))
    write("cloud_records", "team", cbor({"name": "Tilers", "members": [
        {"uid": "u1", "role": "leader", "joinedAt": ts(1798000000)},
        {"uid": "u2", "role": "member", "level": 3.5}], "sharedData": {"memberCount": 2}}))
    write("cloud_records", "entry", cbor({"uid": "u1", "leaderboardId": "week", "value": -9007199254740991,
                                          "filterValue": "VN", "blob": b"\x00\x01"}))
    # Nesting at the limit and past it, definite and open-ended, and a string in chunks.
    write("cloud_records", "deep_512", b"\xa1\x61x" + b"\x81" * 511 + b"\xf6")
    write("cloud_records", "deep_513", b"\xa1\x61x" + b"\x81" * 512 + b"\xf6")
    write("cloud_records", "open_ended", b"\xa1\x61x" + b"\x9f" * 600 + b"\xff" * 600)
    write("cloud_records", "chunks", b"\xa1\x61x\x7f\x62ab\x61c\xff")
    write("cloud_records", "tagged", b"\xa1\x61x\xc1\x1a\x00\x00\x00\x01")


def linking_save():
    record = {"currentLevel": 7, "boosterRocket": 5, "boosterBomb": 4, "boosterShuffle": 5,
              "boosterHammer": 0, "boosterBroom": 5, "boosterFan": 5, "haveReward": False,
              "coinReward": 10, "currentDotPack": 0, "completeLevelList": [1, 2, 2, 3],
              "lastUnlockLevel": 6, "trackEnterGame": True}
    write("linking_save", "record", compact(record))
    write("linking_save", "level_zero_no_list",
          compact({k: (0 if k == "currentLevel" else v) for k, v in record.items()
                   if k != "completeLevelList"}))
    write("linking_save", "wrong_type", compact(dict(record, boosterFan="5")))
    write("linking_save", "beyond_int", compact(dict(record, coinReward=2147483648)))
    write("linking_save", "torn", compact(record)[:40])
    write("linking_save", "array", "[1,2,3]")


def linking_level_text():
    for name, text in (("default", "4,42,80,15,n,14-14-14"), ("shared_out", "5,30,0,20,s,0"),
                       ("quoted", '" 4, 42 ,80",,15,u,14-10,55'), ("too_few", "3,2,0,10"),
                       ("zero_goal", "4,42,80,15,n,14-0-14"), ("six_goals", "4,0,80,15,n,1-1-1-1-1-1"),
                       ("overflow", "4,42,80,15,n,2147483647-2147483647")):
        write("linking_level_text", name, text)
    tiles = [{"TileType": 4 if i in (0, 5) else 0} for i in range(36)]
    asset = {"Number": 5, "Width": 6, "Height": 6, "Moves": 19, "UiDifficult": 0, "Tiles": tiles,
             "Goals": [{"Type": 5, "Amount": 30}, {"Type": 4, "CollectibleType": 1, "Amount": 3}],
             "AvailableColors": [0, 1, 2, 3, 4], "totalTypeDots": 3, "trueGoal": [12, 12]}
    write("linking_level_text", "bundle", compact({
        "CollectionMain": {"LevelDataList": [{"text": "2,16,0,20,n"}, {"asset": asset}]},
        "CollectionLoop": {"LoopTypeList": [{"LoopConditionList": [{"currentLoopType": 1, "value": 3},
                                                                   {"currentLoopType": 0, "value": 5}],
                                             "LevelDataList": [{"text": "5,60,0,16,u"}]}]}}))
    write("linking_level_text", "bundle_short_tiles",
          compact({"CollectionMain": {"LevelDataList": [{"asset": dict(asset, Height=7)}]}}))


def minigame_levels():
    # The stored level list: plain levels, a surrogate level in its escaped form, a character
    # beyond the first plane and bytes that are not UTF-8.
    write("minigame_levels", "ones", "\x01\x01\x01")
    write("minigame_levels", "mixed", "\x01" + chr(37) + chr(0xFFFE) + chr(2048))
    write("minigame_levels", "surrogate", "\x01" + chr(0xFFFF) + chr(0x1000))
    write("minigame_levels", "astral", chr(0x1F339))
    write("minigame_levels", "broken", b"\x80\xed\xa0\x80\xef\xbf\xbf")


def flower_sort_levels():
    # Level lists: the built-in one, values out of every range, wrong types, one entry, none.
    with open(os.path.join(ROOT, "assets", "GameLevelDesignJSON.json"), encoding="utf-8") as f:
        write("flower_sort_levels", "built_in", f.read())
    write("flower_sort_levels", "out_of_range", compact({"levelList": [
        {"waitToEndTime": 900, "numberBasketToWin": -5, "minFlowerPerSlot": 7,
         "maxFlowerPerSlot": 0, "startIndexFlowerTaken": 25, "endIndexFlowerTaken": -2,
         "gridSizeType": "grid4x4"},
        {"waitToEndTime": 1e300, "startIndexFlowerTaken": 16, "endIndexFlowerTaken": 18}]}))
    write("flower_sort_levels", "wrong_types", compact({"levelList": [
        {"waitToEndTime": "60", "isShowGameTutorial": 1, "gridSizeType": 4}, 3, None]}))
    write("flower_sort_levels", "one", compact({"levelList": [{"gridSizeType": "Grid5x5"}]}))
    write("flower_sort_levels", "none", compact({"levelList": []}))


def merge_cloud_records():
    # The merge mode's cloud documents: each record's own form, one document holding every
    # record's fields, fields of the wrong kind, integers beyond 32 bits, nulls, deep nesting.
    write("merge_cloud_records", "flower", compact({"Genre": "A_B", "Order": 2, "TelegramFileId": "f1",
                                                    "ImageAvailable": True}))
    write("merge_cloud_records", "album", compact({"UserId": "u1", "Capacity": 6, "FlowerCode": None,
                                                   "Flowers": [{"Genre": "A_B", "Order": 3}, 7, None]}))
    write("merge_cloud_records", "state", compact({
        "BoardObjectPresences": [{"Branch": "Rose", "Level": 3, "X": 1, "Y": 2, "Type": 4, "ActiveFactor": 1}],
        "FlowerContainer": [{"Branch": "Tulip", "Level": 9}], "ClaimedDailyMissionReward": True,
        "CustomerProgress": [{"Id": 5, "Level": 2, "Orders": [{"Branch": "Rose", "Level": 3, "Quantity": 2}],
                              "Rewards": [0, 1.5, "x"], "RewardQuantities": [25]}],
        "Currency": {"GreenHeart": 40, "Coin": 500, "Gem": 12}, "DailyGemPurchaseCount": 3, "Goal": 6,
        "Dirties": [True, False, 3], "TutorialMainStep": 4, "TutorialSubStep": 1, "ContainerSlot": 5,
        "LastSessionEndTime": "05/01/2027 11:00:00 AM", "RemainSecondsForNextFreeGreenHeart": 12.25,
        "LastSessionStartTime": {"$ts": [1798000000, 0]}}))
    write("merge_cloud_records", "wrong_kinds", compact({"Genre": 3, "Order": "2", "Count": 2 ** 31,
                                                         "Capacity": -(2 ** 31) - 1, "Flowers": {"Genre": "A"},
                                                         "Currency": [1], "Dirties": "yes",
                                                         "RemainSecondsForNextFreeGreenHeart": 1e300,
                                                         "LastSessionEndTime": 5}))
    write("merge_cloud_records", "nulls", compact({"Genre": None, "Flowers": None, "Currency": None,
                                                   "CustomerProgress": [None, {"Orders": None}]}))
    write("merge_cloud_records", "deep", "[" * 300 + "]" * 300)
    write("merge_cloud_records", "not_object", "[1, 2, 3]")
# fuzz/fuzz_merge_local_files.cpp kFiles, in order
MERGE_LOCAL_FILES = ["UserCurrency", "UserQuest", "BoardPresence", "LightWeightBoard", "FlowerContainer"]


def merge_local_files():
    def put(file, name, text):
        write("merge_local_files", f"{file}_{name}", bytes([MERGE_LOCAL_FILES.index(file)]) + text.encode())
    put("UserCurrency", "full", compact({"greenHeart": 40, "coin": 300, "gem": -4}))
    put("UserCurrency", "partial", compact({"coin": 2147483647, "other": [1]}))
    put("UserCurrency", "too_big", compact({"gem": 2147483648}))
    put("UserQuest", "count", compact({"goalCount": 7}))
    put("UserQuest", "text_count", compact({"goalCount": "7"}))
    rose = {"branch": "Rose", "level": 8, "x": 3, "y": 1, "type": 0, "activeFactor": 4, "requirementMatch": 2}
    blocker = {"branch": "Blocker", "level": 0, "x": 0, "y": 2, "type": 3, "activeFactor": 0, "requirementMatch": 0}
    put("BoardPresence", "two", compact({"isDirty": True, "boardObjects": [rose, blocker]}))
    put("BoardPresence", "same_cell", compact({"isDirty": True, "boardObjects": [rose, dict(rose, branch="Tulip")]}))
    put("BoardPresence", "odd_enums", compact({"isDirty": False, "boardObjects": [dict(rose, type=9, requirementMatch=-1)]}))
    put("BoardPresence", "bad_entry", compact({"boardObjects": [rose, 5]}))
    put("LightWeightBoard", "one", compact({"isDirty": True, "trimBoardObjects": ["B#3#2#4#0#0"]}))
    put("LightWeightBoard", "empty_dirty", compact({"isDirty": True, "trimBoardObjects": []}))
    put("LightWeightBoard", "short_and_long", compact({"trimBoardObjects": ["R", "A#1#0#0#0#0#9"]}))
    put("LightWeightBoard", "not_a_number", compact({"trimBoardObjects": ["A#x#1#1#0#0"]}))
    put("FlowerContainer", "three", compact({"slotCount": 2, "branches": ["Rose", "Tulip", "Lily"], "levels": [8, 9, 10]}))
    put("FlowerContainer", "short_levels", compact({"slotCount": 0, "branches": ["Rose", "Tulip"], "levels": [8]}))
    put("FlowerContainer", "negative_slots", compact({"slotCount": -3, "branches": [], "levels": []}))
    put("FlowerContainer", "not_json", "{\"slotCount\":")


if __name__ == "__main__":
    for make in (settings_store, save_store, tables, custom_level, remote_config, cloud_save,
                 level_progress, remote_depth, bundle_manifest, date_parser, postbid_settings,
                 analytics_journal, chat_history, event_store, tournament_file,
                 protected_storage, special_week, crosspromo, cloud_records, linking_save,
                 linking_level_text, merge_save, merge_import, customer_progress, minigame_levels,
                 flower_sort_levels, merge_cloud_records, merge_local_files):
        make()
    print("seeds written under", os.path.relpath(CORPUS, ROOT))
