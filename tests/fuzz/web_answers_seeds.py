"""Writes the web_answers target's seeds: the fake login service's answers, the news cache's
seed, and answers of the other services in the shapes their readers take.

    web_answers_seeds.py <login service directory> <news cache seed directory> <output directory>

Each seed begins with the target's control byte: the reader (0-7), and bit 3 for a cache file.
"""
import json
import os
import sys

sys.path.insert(0, sys.argv[1])
import fakeloginservice as login  # noqa: E402

WORLD = {"host": "127.0.0.1", "protected_port": 7171, "unprotected_port": 7172}
LOGIN, EVENTS, NEWS, BOOSTED, LIVE, HINTS, CRASH_REPORT, SURVEY = range(8)
CACHE = 8


def seeds():
    yield "login_success", LOGIN, login.success_answer(WORLD)
    yield "login_oddities", LOGIN, login.oddities_answer(WORLD)
    yield "login_error", LOGIN, login.ERROR_WRONG_CREDENTIALS
    yield "login_email_code", LOGIN, login.email_code_answer({"email": "someone@marok.invalid"})
    yield "login_token", LOGIN, {"errorCode": 6, "errorMessage": "Two-factor token required."}
    events = {"eventlist": [{"startdate": 1700000000, "enddate": 1700600000, "name": "Harvest Moon",
                             "description": "Double yields", "colorlight": "#64162b", "colordark": "#7a1b34",
                             "displaypriority": 3, "isseasonal": True, "specialevent": 0}],
              "lastupdatetimestamp": 1700000000}
    yield "events", EVENTS, events
    yield "events_cache", EVENTS | CACHE, events
    boosted = {"creatureraceid": 118, "bossraceid": 1496}
    yield "boosted", BOOSTED, boosted
    yield "boosted_cache", BOOSTED | CACHE, dict(boosted, lastupdatetimestamp=1700000000)
    live = {"playersonline": 9312, "livestreams": 4, "livestreamviewer": 130, "videostreams": 2,
            "videostreamviewer": 17}
    yield "live", LIVE, live
    yield "live_cache", LIVE | CACHE, dict(live, lastupdatetimestamp=1700000000)
    # Once a finding: a stamp beyond 64 bits was converted to seconds unchecked.
    yield "live_cache_stamp_beyond_64_bits", LIVE | CACHE, dict(live, lastupdatetimestamp=3.5318e29)
    yield "hints", HINTS, [{"title": "Logging out", "richText": "Press <b>Ctrl+L</b> to log out.",
                            "displayAfter": "2024-01-01T00:00:00Z", "displayUntil": "2999-01-01T00:00:00Z"},
                           {"title": "Maintenance", "richText": "Back soon.", "emergency": True}]
    yield "crash_report", CRASH_REPORT, {"version": "1.0", "comment": "it froze", "logmessages": "[]"}
    yield "survey_answer", SURVEY, {"errorCode": 0}


def main():
    output = sys.argv[3]
    os.makedirs(output, exist_ok=True)
    for name, control, answer in seeds():
        with open(os.path.join(output, name), "wb") as f:
            f.write(bytes([control]) + json.dumps(answer).encode("utf-8"))
    for name in sorted(os.listdir(sys.argv[2])):
        with open(os.path.join(sys.argv[2], name), "rb") as source:
            body = source.read()
        for control, kind in ((NEWS, "news"), (NEWS | CACHE, "news_cache")):
            with open(os.path.join(output, "%s_%s" % (kind, name)), "wb") as f:
                f.write(bytes([control]) + body)


main()
