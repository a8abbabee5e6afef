// SPDX-FileCopyrightText: 2026 The Tivelo developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Settings.h"

#include "SwitchSettings.h"

#include "Faces.h"
#include "Translations.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSettings>
#include <QStandardPaths>
#include <QVariant>

#include <optional>

namespace tivelo {

namespace {

// What the warnings call the command line, where a file's path stands otherwise.
const QString COMMAND_LINE = QStringLiteral("command line");

std::optional<bool> truth(const QString &value)
{
    const QString word = value.toLower();
    for (const char *yes : {"true", "yes", "on", "1"})
        if (word == QLatin1String(yes))
            return true;
    for (const char *no : {"false", "no", "off", "0"})
        if (word == QLatin1String(no))
            return false;
    return std::nullopt;
}

// "2" or "1-2".
QString levelsText(const LevelChoice &levels)
{
    if (levels.lowest == levels.highest)
        return QString::number(levels.lowest);
    return QStringLiteral("%1-%2").arg(levels.lowest).arg(levels.highest);
}

std::optional<int> levelNumber(QStringView text)
{
    if (text.size() != 1 || text[0] < u'1' || text[0] > u'3')
        return std::nullopt;
    return text[0].unicode() - u'0';
}

// The game's own language and each of its translations, by code: "en", "de", "pt_BR", ...
QStringList languageCodes()
{
    return QStringList{QStringLiteral("en")} + gameLanguages();
}

// The code of the game's language that the value names, written as a desktop writes it (de,
// pt_BR, pt-BR, DE): the nearest the game has, as for the desktop's own (nearestLanguage()).
// Only a text of that shape is looked up, and only among the codes.
QString knownLanguage(const QString &value)
{
    static const QRegularExpression shape(QStringLiteral("^[A-Za-z]{2,3}([_-][A-Za-z0-9]{2,8})?(@[A-Za-z]{2,8})?$"));
    if (!shape.match(value).hasMatch())
        return QString();
    return nearestLanguage(value, languageCodes());
}

QString faceNames()
{
    QStringList names;
    for (const Face &face : faces())
        names << face.name;
    return names.join(QStringLiteral(", "));
}

QString applyFullScreen(LaunchOptions &options, const QString &value)
{
    const auto on = truth(value);
    if (!on)
        return QStringLiteral("not true or false");
    options.fullScreen = *on;
    return QString();
}

QString applyKiosk(LaunchOptions &options, const QString &value)
{
    const auto on = truth(value);
    if (!on)
        return QStringLiteral("not true or false");
    options.kiosk = *on;
    return QString();
}

QString applyKeypad(LaunchOptions &options, const QString &value)
{
    const QString word = value.toLower();
    if (word == QLatin1String("auto"))
        options.pad.reset();
    else if (word == QLatin1String("on"))
        options.pad = true;
    else if (word == QLatin1String("off"))
        options.pad = false;
    else
        return QStringLiteral("not auto, on or off");
    return QString();
}

QString applyLevel(LaunchOptions &options, const QString &value)
{
    const auto level = levelNumber(value);
    if (!level)
        return QStringLiteral("not 1, 2 or 3");
    if (!options.levels.allows(*level))
        return QStringLiteral("not among the allowed levels, %1").arg(levelsText(options.levels));
    options.levels.start = *level;
    return QString();
}

QString applyLevels(LaunchOptions &options, const QString &value)
{
    const QString lowest = value.section(u'-', 0, 0).trimmed();
    const QString highest = value.contains(u'-') ? value.section(u'-', 1).trimmed() : lowest;
    const auto low = levelNumber(lowest);
    const auto high = levelNumber(highest);
    if (!low || !high || *low > *high)
        return QStringLiteral("not a level or a range of levels, such as 2 or 1-2");
    options.levels.lowest = *low;
    options.levels.highest = *high;
    // The game starts at the lowest allowed level unless a level is given.
    if (!options.levels.allows(options.levels.start))
        options.levels.start = *low;
    return QString();
}

QString applyLanguage(LaunchOptions &options, const QString &value)
{
    const QString code = knownLanguage(value);
    if (code.isEmpty())
        return QStringLiteral("not a language the game has (%1)").arg(languageCodes().join(QStringLiteral(", ")));
    options.language = code;
    return QString();
}

QString applyFont(LaunchOptions &options, const QString &value)
{
    const Face *face = findFace(value.toLower());
    if (!face)
        return QStringLiteral("not a face the game knows (%1)").arg(faceNames());
    options.font = face->name;
    return QString();
}

QString applySwitches(LaunchOptions &options, const QString &value)
{
    const QString word = value.toLower();
    if (word == QLatin1String("off") || word == QLatin1String("0"))
        options.switches.count = 0;
    else if (word == QLatin1String("1") || word == QLatin1String("2"))
        options.switches.count = word.toInt();
    else
        return QStringLiteral("not 1, 2 or off");
    return QString();
}

QString applySwitchKeys(LaunchOptions &options, const QString &value)
{
    QList<Qt::Key> keys;
    for (const QString &name : value.split(QLatin1Char(','))) {
        const std::optional<Qt::Key> key = keyNamed(name);
        if (!key)
            return QStringLiteral("'%1' is not the name of a key").arg(name.trimmed());
        if (keys.contains(*key))
            return QStringLiteral("the key '%1' named twice").arg(name.trimmed());
        keys << *key;
    }
    if (options.switches.count == 2 && keys.size() != 2)
        return QStringLiteral("not two keys, for the two switches");
    options.switches.keys = keys;
    return QString();
}

QString applyNumber(const QString &value, int low, int high, int &to)
{
    const std::optional<int> number = wholeNumber(value, low, high);
    if (!number)
        return QStringLiteral("not a whole number from %1 to %2").arg(low).arg(high);
    to = *number;
    return QString();
}

QString applyScanInterval(LaunchOptions &options, const QString &value)
{
    int ms = 0;
    const QString problem = applyNumber(value, MIN_INTERVAL_MS, MAX_INTERVAL_MS, ms);
    if (problem.isEmpty())
        options.switches.interval = std::chrono::milliseconds(ms);
    return problem;
}

QString applyScanRounds(LaunchOptions &options, const QString &value)
{
    return applyNumber(value, 1, MAX_ROUNDS, options.switches.rounds);
}

QString applySwitchLockout(LaunchOptions &options, const QString &value)
{
    int ms = 0;
    const QString problem = applyNumber(value, 0, MAX_LOCKOUT_MS, ms);
    if (problem.isEmpty())
        options.switches.lockout = std::chrono::milliseconds(ms);
    return problem;
}

struct Key {
    QString name;
    QString (*apply)(LaunchOptions &, const QString &);
    // The default, as a warning says it.
    QString (*byDefault)(const LaunchOptions &);
};

// In the manual's order.
const std::vector<Key> &keys()
{
    static const std::vector<Key> all{
        {QStringLiteral("fullscreen"), applyFullScreen, [](const LaunchOptions &) { return QStringLiteral("false"); }},
        {QStringLiteral("keypad"), applyKeypad, [](const LaunchOptions &) { return QStringLiteral("auto"); }},
        {QStringLiteral("level"), applyLevel,
         [](const LaunchOptions &options) { return QString::number(options.levels.lowest); }},
        {QStringLiteral("levels"), applyLevels, [](const LaunchOptions &) { return QStringLiteral("1-3"); }},
        {QStringLiteral("kiosk"), applyKiosk, [](const LaunchOptions &) { return QStringLiteral("false"); }},
        {QStringLiteral("language"), applyLanguage,
         [](const LaunchOptions &) { return QStringLiteral("the desktop's language"); }},
        {QStringLiteral("font"), applyFont, [](const LaunchOptions &) { return QStringLiteral("the game's own face"); }},
        {QStringLiteral("switches"), applySwitches, [](const LaunchOptions &) { return QStringLiteral("off"); }},
        {QStringLiteral("switch-keys"), applySwitchKeys, [](const LaunchOptions &) { return QStringLiteral("Space,Return"); }},
        {QStringLiteral("scan-interval"), applyScanInterval, [](const LaunchOptions &) { return QStringLiteral("1500"); }},
        {QStringLiteral("scan-rounds"), applyScanRounds, [](const LaunchOptions &) { return QStringLiteral("3"); }},
        {QStringLiteral("switch-lockout"), applySwitchLockout, [](const LaunchOptions &) { return QStringLiteral("250"); }},
    };
    return all;
}

const Key *findKey(const QString &name)
{
    for (const Key &key : keys())
        if (key.name == name)
            return &key;
    return nullptr;
}

// The settings of one place: the command line, or a file.
struct Source {
    QString origin;
    std::vector<Setting> settings;
};

// A warning is one line whatever a file or a path holds: a control character or a line or
// paragraph separator is written as "?".
QString warning(const QString &origin, const QString &text)
{
    QString line = QStringLiteral("tivelo: %1: %2").arg(origin, text);
    for (QChar &c : line)
        if (c.category() == QChar::Other_Control || c.category() == QChar::Separator_Line ||
            c.category() == QChar::Separator_Paragraph)
            c = u'?';
    return line;
}

// A value as the file writes it: QSettings reads "1, 2" as a list.
QString written(const QVariant &value)
{
    if (value.metaType().id() == QMetaType::QStringList)
        return value.toStringList().join(QStringLiteral(", "));
    return value.toString();
}

// The file's settings, or none where it is not there or cannot be read; its unknown keys are
// warned of and left out.
std::optional<Source> readFile(const QString &path, QStringList &warnings)
{
    const QFileInfo info(path);
    if (!info.exists())
        return std::nullopt;
    const QString leftOut = QStringLiteral("; its settings are left out");
    if (info.isDir()) {
        warnings << warning(path, QStringLiteral("cannot be read (a folder)") + leftOut);
        return std::nullopt;
    }
    // Opened once first for the system's reason; QSettings only says that it could not.
    if (QFile file(path); !file.open(QIODevice::ReadOnly)) {
        warnings << warning(path, QStringLiteral("cannot be read (%1)").arg(file.errorString()) + leftOut);
        return std::nullopt;
    }
    const QSettings settings(path, QSettings::IniFormat);
    if (settings.status() == QSettings::AccessError) {
        warnings << warning(path, QStringLiteral("cannot be read") + leftOut);
        return std::nullopt;
    }
    if (settings.status() == QSettings::FormatError) {
        warnings << warning(path, QStringLiteral("not a settings file (a [group] left open)") + leftOut);
        return std::nullopt;
    }
    Source source{path, {}};
    for (const QString &key : settings.allKeys()) {
        const QString value = written(settings.value(key));
        if (findKey(key))
            source.settings.push_back({key, value});
        else
            warnings << warning(path, QStringLiteral("%1=%2: unknown key, ignored (the keys: %3)")
                                          .arg(key, value, settingKeys().join(QStringLiteral(", "))));
    }
    return source;
}

} // namespace

const QStringList &settingKeys()
{
    static const QStringList names = [] {
        QStringList all;
        for (const Key &key : keys())
            all << key.name;
        return all;
    }();
    return names;
}

QString applySetting(LaunchOptions &options, const Setting &setting)
{
    const Key *key = findKey(setting.key);
    if (!key)
        return QStringLiteral("unknown key");
    return key->apply(options, setting.value.trimmed());
}

QStringList settingsFiles()
{
    // The folders QSettings(NativeFormat, UserScope, "tivelo", "tivelo") reads from, the user's
    // first, each file read on its own so that a warning can name it. Not through such a
    // QSettings: it would parse every file at once, and QSettings keeps what it has parsed, so
    // that a file's format error would no longer be told. A relative folder in XDG_CONFIG_DIRS
    // would be one below wherever the game was started from: none is read.
    QStringList files;
    for (const QString &folder : QStandardPaths::standardLocations(QStandardPaths::GenericConfigLocation))
        if (QDir::isAbsolutePath(folder))
            files << QDir::cleanPath(folder + QStringLiteral("/tivelo/tivelo.conf"));
    files.removeDuplicates();
    return files;
}

ResolvedSettings resolveSettings(const std::vector<Setting> &commandLine, const QStringList &files)
{
    ResolvedSettings resolved;
    std::vector<Source> sources{{COMMAND_LINE, commandLine}};
    for (const QString &path : files)
        if (auto source = readFile(path, resolved.warnings))
            sources.push_back(std::move(*source));

    // The allowed levels first: a level is good only among them.
    std::vector<const Key *> order{findKey(QStringLiteral("levels"))};
    for (const Key &key : keys())
        if (key.name != QLatin1String("levels"))
            order.push_back(&key);

    for (const Key *key : order) {
        const Source *chosenFrom = nullptr;
        QString chosen;
        std::vector<std::pair<const Source *, Setting>> bad;
        std::vector<QString> reasons;
        for (const Source &source : sources) {
            for (const Setting &setting : source.settings) {
                if (setting.key != key->name)
                    continue;
                LaunchOptions trial = resolved.launch;
                QString reason = key->apply(trial, setting.value.trimmed());
                if (reason.isEmpty() && key->name == QLatin1String("font")) {
                    const Face *face = findFace(trial.font);
                    if (!isInstalled(*face))
                        reason = QStringLiteral("the face %1 is not installed (Debian package %2)")
                                     .arg(face->family, face->package);
                }
                if (!reason.isEmpty()) {
                    bad.emplace_back(&source, setting);
                    reasons.push_back(reason);
                } else if (!chosenFrom) {
                    chosenFrom = &source;
                    chosen = setting.value.trimmed();
                    resolved.launch = trial;
                }
            }
        }
        const QString instead = chosenFrom ? QStringLiteral("%1 from %2").arg(chosen, chosenFrom == &sources.front()
                                                                                    ? QStringLiteral("the command line")
                                                                                    : chosenFrom->origin)
                                           : QStringLiteral("the default, ") + key->byDefault(resolved.launch);
        for (std::size_t i = 0; i < bad.size(); ++i)
            resolved.warnings << warning(bad[i].first->origin, QStringLiteral("%1=%2: %3; using %4")
                                                                   .arg(key->name, bad[i].second.value, reasons[i], instead));
    }
    return resolved;
}

} // namespace tivelo
