// SPDX-FileCopyrightText: 2026 The Tivelo developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Translations.h"

#include <QCoreApplication>
#include <QTest>

// The language the game starts in, from the variables a desktop session sets, among the
// translations the game is built with (or, where a row says, among fewer), with some languages'
// faces taken to be missing.
class TestLanguages : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Qt Test runs the private slots as tests, in the order they are declared, so a language
    // missing from the build is reported here before the rows that rely on it fail.
    void compiledIn();
    // Called by Qt Test before chosen(), which it finds by the name with _data added; chosen()
    // then runs once for each row. Rename the two together.
    void chosen_data();
    void chosen();
};

// The rows below name these; a language dropped from the build must take its rows with it.
void TestLanguages::compiledIn()
{
    const QStringList compiled = tivelo::gameLanguages();
    // The first missing language ends the test, and its code is the failure message.
    for (const char *language : {"pl", "de", "fr", "es", "it", "ru", "uk", "el", "ml", "pt", "pt_BR", "ca",
                                 "ca@valencia", "nb", "nn", "sr", "zh_CN", "zh_TW"})
        QVERIFY2(compiled.contains(QLatin1String(language)), language);
    QVERIFY2(!compiled.contains(QStringLiteral("en")), "English is the sources' own texts, no translation");
}

// Each row streams its values in the order of the columns added here, and QFETCH finds them by
// name and type, so a new column needs a value in row() and in every row written out below.
void TestLanguages::chosen_data()
{
    // LANGUAGE, LC_ALL, LC_MESSAGES, LANG: "" where unset.
    QTest::addColumn<QString>("languageList");
    QTest::addColumn<QString>("lcAll");
    QTest::addColumn<QString>("lcMessages");
    QTest::addColumn<QString>("lang");
    // chosen() replaces an empty list with gameLanguages(), so a row cannot stand for a game with
    // no translations at all.
    QTest::addColumn<QStringList>("available"); // empty: the game's own
    QTest::addColumn<QStringList>("faceless");  // languages whose face is not installed
    QTest::addColumn<QString>("language");      // "" for English
    // The languages passed over for want of a face, in the order they were met and each once; one
    // the game lacks is not listed.
    QTest::addColumn<QStringList>("unshown");

    // A null string, where "" is empty but not null. QCOMPARE takes the two as equal, so either
    // will do for the expected language.
    const QString none;
    const QStringList game;
    // The usual row: the game's own translations, every face installed, and so nothing expected in
    // unshown. Rows that differ in these are streamed in full.
    const auto row = [&](const char *name, const QString &language, const QString &lcAll, const QString &lcMessages,
                         const QString &lang, const QString &expected) {
        QTest::newRow(name) << language << lcAll << lcMessages << lang << game << QStringList() << expected
                            << QStringList();
    };

    // English: the sources' texts.
    row("nothing set", none, none, none, none, none);
    row("C", none, none, none, "C", none);
    row("POSIX", none, none, none, "POSIX", none);
    row("C.UTF-8", none, none, none, "C.UTF-8", none);
    row("en_US", none, none, none, "en_US.UTF-8", none);
    // English counts as found, though it is no translation: the search ends at en_GB and pl is not
    // reached.
    row("English first in LANGUAGE", "en_GB:pl", none, none, "en_GB.UTF-8", none);
    row("a language the game lacks", none, none, none, "ja_JP.UTF-8", none);
    row("LANGUAGE of languages the game lacks", "ja:ko", none, none, none, none);
    row("LC_ALL=C over LANG", none, "C", none, "de_DE.UTF-8", none);
    // LC_ALL is the locale where it is set, so LANG is never asked.
    row("LC_ALL the game lacks over LANG", none, "ja_JP.UTF-8", none, "de_DE.UTF-8", none);

    // Which variable decides.
    row("LANG", none, none, none, "pl_PL.UTF-8", "pl");
    row("LANGUAGE over LANG", "de", none, none, "pl_PL.UTF-8", "de");
    // A C locale does not switch LANGUAGE off.
    row("LANGUAGE over C", "pl", none, none, "C.UTF-8", "pl");
    row("LANGUAGE in order", "fr:de", none, none, none, "fr");
    row("LANGUAGE past what the game lacks", "ja:ko:ru:de", none, none, none, "ru");
    // ja is passed over, then en_US ends the search as English, before pl.
    row("LANGUAGE past English's region", "ja:en_US:pl", none, none, none, none);
    row("the locale after LANGUAGE", "ja", none, none, "uk_UA.UTF-8", "uk");
    row("LC_ALL over LANG", none, "fr_FR.UTF-8", none, "de_DE.UTF-8", "fr");
    row("LC_ALL over LC_MESSAGES", none, "ru_RU.UTF-8", "es_ES.UTF-8", none, "ru");
    row("LC_MESSAGES over LANG", none, none, "es_ES.UTF-8", "it_IT.UTF-8", "es");
    // Set but empty, the first three must not end the search the way LC_ALL=C does; LANG still
    // decides.
    row("empty variables are unset", "", "", "", "el_GR.UTF-8", "el");

    // Regions and variants, to the nearest the game has.
    row("de_AT", none, none, none, "de_AT.UTF-8", "de");
    row("fr_CA", none, none, none, "fr_CA.UTF-8", "fr");
    row("pt_BR", none, none, none, "pt_BR.UTF-8", "pt_BR");
    row("pt_BR in LANGUAGE", "pt_BR:pt", none, none, none, "pt_BR");
    row("pt-BR as BCP 47 writes it", "pt-BR", none, none, none, "pt_BR");
    row("pt_PT", none, none, none, "pt_PT.UTF-8", "pt");
    // Both pt and pt_BR are in the game; a region with no translation of its own goes to the plain
    // language, not to another region.
    row("pt_AO", none, none, none, "pt_AO.UTF-8", "pt");
    row("pt alone", "pt", none, none, none, "pt");
    row("zh_CN", none, none, none, "zh_CN.UTF-8", "zh_CN");
    row("zh_TW", none, none, none, "zh_TW.UTF-8", "zh_TW");
    // Chinese has no plain zh to fall back on, so the region, or the script in zh_Hant, picks the
    // written form.
    row("zh_HK reads traditional", none, none, none, "zh_HK.UTF-8", "zh_TW");
    row("zh_MO reads traditional", "zh_MO", none, none, none, "zh_TW");
    row("zh_SG reads simplified", none, none, none, "zh_SG.UTF-8", "zh_CN");
    row("zh alone reads simplified", "zh", none, none, none, "zh_CN");
    row("zh_Hant", "zh_Hant", none, none, none, "zh_TW");
    row("ca_ES", none, none, none, "ca_ES.UTF-8", "ca");
    row("ca_AD", none, none, none, "ca_AD.UTF-8", "ca");
    row("ca@valencia in LANGUAGE", "ca@valencia:ca", none, none, none, "ca@valencia");
    // The variant comes after the encoding, so dropping .UTF-8 must not drop @valencia with it.
    row("ca_ES@valencia", none, none, none, "ca_ES.UTF-8@valencia", "ca@valencia");
    row("no is Bokmal", none, none, none, "no_NO.UTF-8", "nb");
    row("no alone is Bokmal", "no", none, none, none, "nb");
    row("nb_NO", none, none, none, "nb_NO.UTF-8", "nb");
    row("nn_NO", none, none, none, "nn_NO.UTF-8", "nn");
    // A variant the game lacks falls back to the plain language.
    row("sr@latin to sr", none, none, none, "sr_RS.UTF-8@latin", "sr");
    row("ml_IN", none, none, none, "ml_IN.UTF-8", "ml");

    // Fewer translations: another variant of the same language, but never the other written Chinese.
    QTest::newRow("pt_PT to pt_BR where pt is missing")
        << none << none << none << "pt_PT.UTF-8" << QStringList{"pl", "pt_BR"} << QStringList() << "pt_BR"
        << QStringList();
    // cs is another language that merely begins with the same letter, and must not be taken.
    QTest::newRow("ca to ca@valencia where ca is missing")
        << none << none << none << "ca_ES.UTF-8" << QStringList{"ca@valencia", "cs"} << QStringList()
        << "ca@valencia" << QStringList();
    // With only the other written form there, the search goes on to pl. No face was missing, so
    // unshown stays empty.
    QTest::newRow("zh_TW never to zh_CN") << "zh_TW:pl" << none << none << none << QStringList{"pl", "zh_CN"}
                                          << QStringList() << "pl" << QStringList();
    QTest::newRow("zh_SG never to zh_TW")
        << none << none << none << "zh_SG.UTF-8" << QStringList{"zh_TW"} << QStringList() << none << QStringList();

    // Faces missing: the next language, or English.
    QTest::newRow("Malayalam without its face, then Russian")
        << "ml:ru" << none << none << none << game << QStringList{"ml"} << "ru" << QStringList{"ml"};
    QTest::newRow("Greek without its face, then the locale")
        << "el" << none << none << "pl_PL.UTF-8" << game << QStringList{"el"} << "pl" << QStringList{"el"};
    // zh_HK leads to zh_TW again, and so does LANG after the list; unshown still names zh_TW once,
    // ahead of zh_CN, and English is left.
    QTest::newRow("Chinese without its face, both forms")
        << "zh_TW:zh_HK:zh_CN" << none << none << "zh_TW.UTF-8" << game << QStringList{"zh_CN", "zh_TW"} << none
        << QStringList{"zh_TW", "zh_CN"};
    // Ending in English does not clear unshown: ru was wanted first and could not be shown.
    QTest::newRow("a faceless language before English")
        << "ru:en:pl" << none << none << none << game << QStringList{"ru"} << none << QStringList{"ru"};
    // The search ends at de, so the missing face of ru is not reported.
    QTest::newRow("a face missing for a language not reached")
        << "de:ru" << none << none << none << game << QStringList{"ru"} << "de" << QStringList();
}

void TestLanguages::chosen()
{
    QFETCH(QString, languageList);
    QFETCH(QString, lcAll);
    QFETCH(QString, lcMessages);
    QFETCH(QString, lang);
    QFETCH(QStringList, available);
    QFETCH(QStringList, faceless);
    QFETCH(QString, language);
    QFETCH(QStringList, unshown);
    if (available.isEmpty())
        available = tivelo::gameLanguages();
    // The four variables are all strings, so a swapped pair would still compile; keep them in the
    // order LANGUAGE, LC_ALL, LC_MESSAGES, LANG. The function passed last stands in for the check
    // for a face, so the result does not depend on the fonts of the machine.
    const tivelo::LanguageChoice choice =
        tivelo::chooseLanguage({languageList, lcAll, lcMessages, lang}, available,
                               [&faceless](const QString &asked) { return !faceless.contains(asked); });
    QCOMPARE(choice.language, language);
    QCOMPARE(choice.unshown, unshown);
}

// No display is needed, as faces are only asked about through the function above.
QTEST_GUILESS_MAIN(TestLanguages)

#include "test_languages.moc"
