// SPDX-FileCopyrightText: 2026 The Tivelo developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// A long session through the screen's widgets: the game must stay consistent with what was
// typed, write exactly its lines for every action, and run in flat memory.
//
// TIVELO_SOAK_ANSWERS sets the number of answers (default 100000); make memcheck runs 1000,
// as valgrind is some fifty times slower. The sanitizer build plays the full count.

#include "LevelButton.h"
#include "LineCapture.h"
#include "MainScreen.h"
#include "MarkupLabel.h"
#include "ShownEquation.h"
#include "TiveloApp.h"
#include "answerlines.h"
#include "child.h"
#include "outcomes.h"
#include "testscreen.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include <array>
#include <fstream>
#include <memory>
#include <random>

namespace {


long residentKiB()
{
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);) {
        if (line.rfind("VmRSS:", 0) == 0)
            return std::stol(line.substr(6));
    }
    return -1;
}

int answerCount()
{
    bool ok = false;
    const int count = qEnvironmentVariableIntValue("TIVELO_SOAK_ANSWERS", &ok);
    return ok && count > 0 ? count : 100000;
}

} // namespace

class TestSoak : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void longSession();
};

void TestSoak::longSession()
{
    const int answers = answerCount();
    // The test's own choices are seeded so that a failure replays; the game draws its own.
    std::mt19937 choices(20240611);
    const auto percent = [&choices] { return std::uniform_int_distribution<int>(0, 99)(choices); };

    LineCapture output;
    const std::unique_ptr<MainScreen> screen = static_cast<TiveloApp *>(qApp)->build(output.sink());
    const std::vector<std::string> start = output.take();
    QCOMPARE(start, (std::vector<std::string>{"(1, 9)", "(100, 30)"}));
    screen->show();
    QVERIFY(QTest::qWaitForWindowExposed(screen.get()));

    auto *equationLabel = child<QLabel>(*screen, "text_rownania");
    auto *wynik = child<QLineEdit>(*screen, "wynik");
    auto *komunikat = child<MarkupLabel>(*screen, "komunikat");
    auto *b4 = child<QPushButton>(*screen, "b4");
    const std::array<LevelButton *, 3> levelButtons{child<LevelButton>(*screen, "b1"),
                                                    child<LevelButton>(*screen, "b2"),
                                                    child<LevelButton>(*screen, "b3")};
    int level = 1;
    const auto poziom = [&level] { return tivelo::zakres_poziomu(level); };
    QVERIFY(output.take().empty());

    QString problem = drawProblem({start[0]}, 0, tivelo::P1, equationLabel->text());
    QVERIFY2(problem.isEmpty(), qPrintable(problem));

    int rights = 0;
    int goods = 0;
    int levelChanges = 0;
    long baseline = -1;
    for (int answer = 0; answer < answers; ++answer) {
        if (percent() < 5) {
            level = std::uniform_int_distribution<int>(1, 3)(choices);
            // A mouse press repaints at once, which costs more than the rest of an answer; most
            // changes press the tile as a program does, through click().
            LevelButton *tile = levelButtons[static_cast<std::size_t>(level - 1)];
            if (percent() < 20)
                QTest::mouseClick(tile, Qt::LeftButton);
            else
                tile->click();
            ++levelChanges;
            problem = drawProblem(output.take(), 0, poziom(), equationLabel->text());
            if (problem.isEmpty() && (!komunikat->markupText().isEmpty() || !wynik->text().isEmpty()))
                problem = QStringLiteral("the level change left the message or the entry");
            if (problem.isEmpty() && screen->level() != poziom())
                problem = QStringLiteral("the game is not at level %1").arg(level);
            QVERIFY2(problem.isEmpty(), qPrintable(QStringLiteral("level change %1: %2").arg(levelChanges).arg(problem)));
        }

        const QString before = equationLabel->text();
        const auto shown = ShownEquation::read(before);
        if (!shown)
            QFAIL(qPrintable(QStringLiteral("answer %1: not an equation: %2").arg(answer).arg(before)));
        const int expected = shown->result();
        const QString right = QString::number(expected);
        QString typed;
        const int kind = percent();
        if (kind < 60) {
            typed = right;
        } else if (kind < 90) {
            const std::array<QString, 8> wrong{QString::number(expected + 1), QString::number(expected - 1),
                                               QStringLiteral("0") + right, QStringLiteral(" ") + right,
                                               right + QStringLiteral(" "), QStringLiteral("+") + right,
                                               right + right, QStringLiteral("x")};
            typed = wrong[std::uniform_int_distribution<std::size_t>(0, wrong.size() - 1)(choices)];
        }
        const bool isRight = typed == right;
        rights += isRight ? 1 : 0;

        // Keys one by one are slow, so most answers are set whole, as a paste would.
        const int route = percent();
        if (route < 5)
            QTest::keyClicks(wynik, typed);
        else
            wynik->setText(typed);
        if (wynik->text() != typed)
            QFAIL(qPrintable(QStringLiteral("the entry holds \"%1\" after \"%2\"").arg(wynik->text(), typed)));
        if (route % 50 == 0)
            QTest::mouseClick(b4, Qt::LeftButton);
        else if (route % 10 == 1)
            b4->click();
        else
            QTest::keyClick(wynik, Qt::Key_Return);

        const bool good = komunikat->markupText() == GOOD;
        goods += good ? 1 : 0;
        problem = answerProblem(output.take(), {expected, typed.toStdString(), isRight}, poziom(), equationLabel->text());
        if (problem.isEmpty() && (good != isRight || (!good && komunikat->markupText() != BAD)))
            problem = QStringLiteral("message %1 for \"%2\"").arg(komunikat->markupText(), typed);
        else if (problem.isEmpty() && !isRight && equationLabel->text() != before)
            problem = QStringLiteral("a wrong answer changed the equation to ") + equationLabel->text();
        if (problem.isEmpty() && !wynik->text().isEmpty())
            problem = QStringLiteral("the entry was not cleared");
        if (!problem.isEmpty())
            QFAIL(qPrintable(QStringLiteral("answer %1, \"%2\" to %3: %4").arg(answer).arg(typed, right, problem)));

        // The event loop runs between a child's keystrokes; here it runs often enough to
        // deliver the focus and repaint requests without painting after every answer.
        if (answer % 64 == 0)
            QCoreApplication::processEvents();
        if (answer + 1 == std::min(answers, 1000)) {
            QCoreApplication::processEvents();
            baseline = residentKiB();
        }
    }
    QCoreApplication::processEvents();
    const long end = residentKiB();

    QCOMPARE(goods, rights);
    QVERIFY(output.take().empty());
    QVERIFY(baseline > 0);
    qInfo("%d answers, %d right, %d level changes; resident %ld kB after 1000 answers, %ld kB at the end",
          answers, rights, levelChanges, baseline, end);
#ifdef __SANITIZE_ADDRESS__
    // AddressSanitizer holds freed memory back in quarantine, so resident memory grows by design.
    qInfo("resident memory not checked under AddressSanitizer");
#else
    QVERIFY2(end - baseline < 1024, qPrintable(QStringLiteral("grew by %1 kB").arg(end - baseline)));
#endif
}

int main(int argc, char *argv[])
{
    useTestScreen();
    TiveloApp app(argc, argv);
    TestSoak test;
    return QTest::qExec(&test, argc, argv);
}

#include "test_soak.moc"
