/*
 * Maps the number of a map object's kind to its help caption and content. The constant table holds
 * translation ids, not texts; findLenshelpText searches it and has Qt translate the two ids of the
 * matching row at that moment. Nothing is cached, so calls do not depend on each other or on their
 * order.
 */
#include "gamewindow/lenshelp/lenshelptexts.h"

#include <QtGlobal>

namespace marok::gamewindow {

namespace {

struct TLenshelpTextIds
{
    // Key of the row. Each kind stands in the table once; of two equal ones the search would only
    // find the first.
    int objectKind;
    const char* captionId;
    const char* contentId;
};

// clang-format off
const TLenshelpTextIds LENSHELP_TEXT_IDS[] = {
    {1000, QT_TRID_NOOP("lenshelp_creatures_title"), QT_TRID_NOOP("lenshelp_creatures_text")},
    {1001, QT_TRID_NOOP("lenshelp_player_title"), QT_TRID_NOOP("lenshelp_player_text")},
    {1002, QT_TRID_NOOP("lenshelp_container_title"), QT_TRID_NOOP("lenshelp_container_text")},
    {1100, QT_TRID_NOOP("lenshelp_ladder_title"), QT_TRID_NOOP("lenshelp_ladder_text")},
    {1101, QT_TRID_NOOP("lenshelp_sewergrate_title"), QT_TRID_NOOP("lenshelp_sewergrate_text")},
    {1102, QT_TRID_NOOP("lenshelp_dungeonfloor_title"), QT_TRID_NOOP("lenshelp_dungeonfloor_text")},
    {1103, QT_TRID_NOOP("lenshelp_lever_title"), QT_TRID_NOOP("lenshelp_lever_text")},
    {1104, QT_TRID_NOOP("lenshelp_door_title"), QT_TRID_NOOP("lenshelp_door_text")},
    {1105, QT_TRID_NOOP("lenshelp_nameddoor_title"), QT_TRID_NOOP("lenshelp_nameddoor_text")},
    {1106, QT_TRID_NOOP("lenshelp_stairs_title"), QT_TRID_NOOP("lenshelp_stairs_text")},
    {1107, QT_TRID_NOOP("lenshelp_mailbox_title"), QT_TRID_NOOP("lenshelp_mailbox_text")},
    {1108, QT_TRID_NOOP("lenshelp_depotbox_title"), QT_TRID_NOOP("lenshelp_depotbox_text")},
    {1109, QT_TRID_NOOP("lenshelp_dustbin_title"), QT_TRID_NOOP("lenshelp_dustbin_text")},
    {1110, QT_TRID_NOOP("lenshelp_stonepile_title"), QT_TRID_NOOP("lenshelp_stonepile_text")},
    {1111, QT_TRID_NOOP("lenshelp_sign_title"), QT_TRID_NOOP("lenshelp_sign_text")},
    {1112, QT_TRID_NOOP("lenshelp_book_title"), QT_TRID_NOOP("lenshelp_book_text")},
};
// clang-format on

}  // namespace

// Translated on each look-up, so that texts shown before the translation was installed (or
// after the language changed) do not stick.
bool findLenshelpText(int objectKind, TLenshelpText& text)
{
    // A kind without a row leaves text untouched, so the result has to be checked first. For 1104
    // the loop stops at the door row and translates lenshelp_door_title and lenshelp_door_text;
    // 1003 matches no row and gives false.
    for (const TLenshelpTextIds& ids : LENSHELP_TEXT_IDS) {
        if (ids.objectKind == objectKind) {
            text = TLenshelpText{qtTrId(ids.captionId), qtTrId(ids.contentId)};
            return true;
        }
    }
    return false;
}

}  // namespace marok::gamewindow
