// Projects of a whole building: opening and saving a project of 50 positions happens on every
// Open and Save and must feel instant (well under 100 ms); the tender of 50 positions with data
// sheet, chart and leakage page each (150 pages, cover and summary) is written in one go, in
// process and as the rotorsheet program from a cold start (under 10 s).

#include "project_file.h"
#include "project_fixture.h"
#include "tender_job.h"
#include "text_table.h"

#include <QFile>
#include <QGuiApplication>
#include <QProcess>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

namespace velmarsund {
namespace {

Project FiftyPositions() {
    Project project = testing::VariedProject(50);
    for (ProjectPosition& p : project.positions)
        p.pages = {PositionPage::DataSheet, PositionPage::Chart, PositionPage::Leakage};
    return project;
}

void BM_ProjectOpen50(benchmark::State& state) {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("hospital.vrproj"));
    QString error;
    if (!WriteProjectFile(path, FiftyPositions(), &error)) {
        state.SkipWithError("cannot write");
        return;
    }
    for (auto _ : state) benchmark::DoNotOptimize(ReadProjectFile(path));
}
BENCHMARK(BM_ProjectOpen50)->Unit(benchmark::kMillisecond);

void BM_ProjectSave50(benchmark::State& state) {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("hospital.vrproj"));
    const Project project = FiftyPositions();
    QString error;
    for (auto _ : state)
        if (!WriteProjectFile(path, project, &error)) state.SkipWithError("cannot write");
}
BENCHMARK(BM_ProjectSave50)->Unit(benchmark::kMillisecond)->UseRealTime();

// The whole tender in process: every position calculated and drawn, the outline added.
void BM_TenderPdf50(benchmark::State& state) {
    const Project project = FiftyPositions();
    for (auto _ : state) {
        const rotorsheet::PreparedTender prepared = rotorsheet::PrepareTender(project, true);
        const TenderDocument tender = MakeTenderDocument(project, prepared.positions, Language::English,
                                                         {QLatin1Char('.'), QLatin1Char(',')});
        const QByteArray pdf = TenderPdf(tender);
        state.counters["pages"] = static_cast<double>(tender.pages.size());
        benchmark::DoNotOptimize(pdf.size());
    }
}
BENCHMARK(BM_TenderPdf50)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);

// As an engineer runs it: rotorsheet from a cold start.
void BM_RotorsheetTender50(benchmark::State& state) {
    QTemporaryDir dir;
    const QString input = dir.filePath(QStringLiteral("hospital.vrproj"));
    QString error;
    if (!WriteProjectFile(input, FiftyPositions(), &error)) {
        state.SkipWithError("cannot write");
        return;
    }
    const QString output = dir.filePath(QStringLiteral("tender.pdf"));
    for (auto _ : state) {
        QProcess run;
        run.start(QStringLiteral(ROTORSHEET_PATH), {input, QStringLiteral("-o"), output});
        if (!run.waitForFinished(120000) || run.exitCode() != 0) {
            state.SkipWithError("rotorsheet failed");
            return;
        }
    }
}
BENCHMARK(BM_RotorsheetTender50)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);

} // namespace
} // namespace velmarsund

int main(int argc, char** argv) {
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    velmarsund::SetCurrentLanguage(velmarsund::Language::English);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
