#pragma once
// The offer header and notes of a real project in each language, and a weather file of a
// temperate year: what the page layout tests print on their pages.

#include "language.h"
#include "text_table.h"

#include <array>
#include <string>

namespace velmarsund::testing {

// What a project of a hospital extension writes in its header and notes, in each language.
struct ProjectTexts {
    const char* code;
    LanguageNumber language;
    const char* date;
    const char* offer;
    const char* project; // about 90 characters (Chinese: the same content)
    const char* position;
    std::array<const char*, 3> notes; // about 100 characters each
};

inline const ProjectTexts kProjects[] = {
    {"en", Language::English, "11/12/2026", "OF-2026-004711/03",
     "Extension of the county hospital, building C, ventilation of operating theatres and the ICU",
     "AHU 03, ERW 2",
     {"Air quantities as given by the consultant's ventilation schedule, revision D of 14 November 2026.",
      "Condensation in winter operation is possible; a drain pan is to be provided on the exhaust side.",
      "Prices and delivery times as per our offer; the housing is delivered in two parts for site assembly."}},
    {"de", Language::German, "11.12.2026", "AN-2026-004711/03",
     "Erweiterung des Kreiskrankenhauses, Bauteil C, Lüftung der Operationssäle und Intensivstation",
     "RLT 03, WRG 2",
     {"Luftmengen nach dem Lüftungsschema des Fachplaners, Revisionsstand D vom 14. November 2026.",
      "Kondensatbildung im Winterbetrieb ist möglich; abluftseitig ist eine Kondensatwanne vorzusehen.",
      "Preise und Lieferzeiten gemäß unserem Angebot; das Gehäuse wird zweiteilig zur Montage geliefert."}},
    {"fr", Language::French, "11/12/2026", "OF-2026-004711/03",
     "Extension du centre hospitalier régional, bâtiment C, ventilation des blocs opératoires et USI",
     "CTA 03, RC 2",
     {"Débits d'air selon le schéma de ventilation du bureau d'études, indice D du 14 novembre 2026.",
      "De la condensation est possible en hiver ; prévoir un bac à condensats côté air rejeté.",
      "Prix et délais selon notre offre ; le caisson est livré en deux parties pour un montage sur site."}},
    {"pl", Language::Polish, "11.12.2026", "OF-2026-004711/03",
     "Rozbudowa szpitala wojewódzkiego, budynek C, wentylacja sal operacyjnych i oddziału OIOM",
     "Centrala 03, odzysk 2",
     {"Ilości powietrza według schematu wentylacji projektanta, rewizja D z dnia 14 listopada 2026 r.",
      "W trybie zimowym możliwe jest wykraplanie; po stronie wywiewu należy przewidzieć tacę ociekową.",
      "Ceny i terminy dostaw zgodnie z naszą ofertą; obudowa jest dostarczana w dwóch częściach."}},
    {"ru", Language::Russian, "11.12.2026", "КП-2026-004711/03",
     "Расширение областной больницы, корпус В, вентиляция операционных и отделения реанимации",
     "ПВУ 03, рекуператор 2",
     {"Расходы воздуха приняты по схеме вентиляции проектировщика, редакция D от 14 ноября 2026 г.",
      "В зимнем режиме возможно образование конденсата; со стороны вытяжки предусмотреть поддон.",
      "Цены и сроки поставки согласно нашему предложению; корпус поставляется из двух частей."}},
    {"zh", Language::Chinese, "2026/12/11", "BJ-2026-004711/03",
     "市人民医院扩建工程C栋手术室及重症监护病房净化空调系统热回收转轮采购项目", "空调箱03，转轮2",
     {"风量依据设计院通风系统图D版（2026年11月14日）确定，如有变更请及时通知我方。",
      "冬季运行时可能产生冷凝水，排风侧需设置接水盘及排水管。",
      "价格及交货期以我方报价为准；箱体分两段供货，现场组装。"}},
};


// A header label as the header window writes it.
std::string Label(TextId id, LanguageNumber language);

// A weather file of a temperate year, written once for the annual pages.
const std::string& WeatherPath();

} // namespace velmarsund::testing
