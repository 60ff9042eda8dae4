#pragma once
// A project: the units of one building, each a position with its selection, under one offer
// header. The header's eight texts are those of the offer header (labels and values of date,
// offer number, project and position); the client and the author stand beside them on the cover.

#include "selection.h"

#include <QString>

#include <array>
#include <string_view>
#include <vector>

namespace velmarsund {

// The pages a position prints, by the names the project file and rotorsheet requests use.
enum class PositionPage { DataSheet, Product, Controller, Leakage, Chart, Annual };

struct PositionPageName {
    std::string_view name;
    PositionPage page;
};
inline constexpr PositionPageName kPositionPageNames[] = {
    {"datasheet", PositionPage::DataSheet}, {"product", PositionPage::Product},
    {"controller", PositionPage::Controller}, {"leakage", PositionPage::Leakage},
    {"chart", PositionPage::Chart},         {"annual", PositionPage::Annual}};

std::string_view PositionPageName(PositionPage page);

struct ProjectPosition {
    QString position; // "4.2": unique within the project
    QString name;     // "AHU 04.2 operating theatres"
    int quantity = 1;
    std::vector<PositionPage> pages{PositionPage::DataSheet};
    Selection selection;

    bool operator==(const ProjectPosition&) const = default;
};

struct Project {
    std::array<QString, 8> header; // the offer header's texts by index
    QString client;
    QString author;
    std::vector<QString> notes;
    std::vector<ProjectPosition> positions;

    bool operator==(const Project&) const = default;
};

// The offer header's texts the cover and the summary name.
inline const QString& ProjectDate(const Project& p) { return p.header[1]; }
inline const QString& ProjectOfferNumber(const Project& p) { return p.header[3]; }
inline const QString& ProjectName(const Project& p) { return p.header[5]; }

} // namespace velmarsund
