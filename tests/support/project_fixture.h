/*
 * Each position's selection is written as JSON text whose every value follows from its index, then
 * parsed, so the test data passes through the same reader a selection file does. VariedProject
 * adds a fixed header, client, author and notes, then one position per index through
 * VariedSelectionJson and SelectionFromJson. The values repeat with different periods (12, 6, 5,
 * 4, 3), so neighbouring positions differ in several fields at once.
 */
#pragma once
// Varied, deterministic projects: positions of every housing series, both unit systems, all six
// languages, own captions and notes, so that a round trip or a tender meets every kind of value.

#include "project_file.h"
#include "selection_json.h"

#include <string>

namespace velmarsund::testing {

// The selection of position `i`, as a selection file would hold it.
inline request::Json VariedSelectionJson(int i) {
    static const char* languages[] = {"de", "en", "fr", "pl", "ru", "zh"};
    // Side lengths run 1000 to 2100 in steps of 100; with the division order below, i = 13 gives
    // side 1100 and flow 4000·1100/1000 = 4400, ·1100/1000 = 4840, plus 130, so 4970.
    const int side = 1000 + 100 * (i % 12);
    // Some 2.5 m/s through the wheel, whatever the size.
    const int flow = 4000 * side / 1000 * side / 1000 + 10 * i;
    // Units are IP only when i % 5 is 4, and the series index runs 0 to 2. Outside temperatures
    // run −19.75 to −5.75 in steps of 1, and the second state's volume is flow − 100 − i.
    std::string text = std::string("{\"Language\":\"") + languages[i % 6] + "\",\"Units\":\"" +
                       (i % 5 == 4 ? "IP" : "SI") + "\",\"SeriesIndex\":" + std::to_string(i % 3) +
                       ",\"Height\":" + std::to_string(side) + ",\"Width\":" + std::to_string(side) +
                       ",\"State11\":{\"SVol\":" + std::to_string(flow) +
                       ",\"Temp\":" + std::to_string(-20 + i % 15) + ".25,\"Humidity\":" + std::to_string(60 + i % 30) +
                       "},\"State21\":{\"SVol\":" + std::to_string(flow - 100 - i) +
                       ",\"Temp\":" + std::to_string(20 + i % 5) + ".5,\"Humidity\":" + std::to_string(30 + i % 20) + "}";
    // Seasons come for i = 1, 5, 9 and so on, with the same volumes as the winter states.
    if (i % 4 == 1)
        text += ",\"UseSeasons\":true,\"ShowSummer\":true,\"Summer\":{\"State11\":{\"SVol\":" +
                std::to_string(flow) + ",\"Temp\":32,\"Humidity\":40},\"State21\":{\"SVol\":" +
                std::to_string(flow - 100 - i) + ",\"Temp\":24,\"Humidity\":50}}";
    // Notes come for i = 2, 5, 8 and so on.
    if (i % 3 == 2) text += ",\"Notes\":[\"Note " + std::to_string(i) + "\"],\"ChartNotes\":[\"Chart\"]";
    // The object is left open until here so the optional parts above can be appended.
    return request::Json::parse(text + "}");
}

inline Project VariedProject(int positions) {
    Project p;
    p.header = {QStringLiteral("Date:"),      QStringLiteral("2026-12-12"), QStringLiteral("Offer-No.:"),
                QStringLiteral("A-2026-117"), QStringLiteral("Project:"),   QStringLiteral("Klinikum Nord, Haus B"),
                QStringLiteral("Position:"),  QString()};
    p.client = QStringLiteral("Stadtwerke Velmarsund");
    p.author = QStringLiteral("J. Brandt");
    p.notes = {QStringLiteral("Prices without VAT."), QStringLiteral("Delivery 8 weeks after order.")};
    for (int i = 0; i < positions; ++i) {
        ProjectPosition position;
        // Ten positions per group: i = 0 gives "1.1", i = 9 "1.10", i = 10 "2.1".
        position.position = QStringLiteral("%1.%2").arg(1 + i / 10).arg(1 + i % 10);
        // The number is zero-padded to two digits and the ward cycles A to D: i = 4 gives "AHU 05
        // ward A".
        position.name = QStringLiteral("AHU %1 ward %2").arg(i + 1, 2, 10, QLatin1Char('0')).arg(QChar(u'A' + i % 4));
        position.quantity = 1 + i % 3;
        // The data sheet is always present. Even indices add a chart and multiples of 3 add a
        // product page, so i = 0 has all three.
        position.pages = {PositionPage::DataSheet};
        if (i % 2 == 0) position.pages.push_back(PositionPage::Chart);
        if (i % 3 == 0) position.pages.push_back(PositionPage::Product);
        position.selection = SelectionFromJson(VariedSelectionJson(i));
        p.positions.push_back(std::move(position));
    }
    return p;
}

} // namespace velmarsund::testing
