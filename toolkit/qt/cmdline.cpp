// The command line, read twice. First before the application object
// exists, passing over the options Qt takes itself, so that --help,
// --version and every refusal need no display. Then again once Qt has made
// its application object and taken its own options off the line, so that
// nothing Qt did not take passes unnoticed: the second reading is the one
// that counts, with the same messages and exit codes.
#include "toolkit/qt/window_table.h"
#include "toolkit/tk_cmdline.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QKeySequence>
#include <QString>
#include <QStringList>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <map>
#include <string>
#include <vector>

namespace {

// The line as the program was started, kept for the application object,
// which holds a reference to the count for its whole life and takes its
// own options out of the words.
struct command_line {
    int argc = 0;
    char** argv = nullptr;
    tk_program_info program{};
    std::vector<tk_option> options;
    bool names_style = false;
};
command_line line;

// What the last good command line gave, by option name.
std::map<std::string, std::int32_t> given;
std::map<std::string, std::string> given_keys;

// The options of Qt's application object and its X11 platform, which it
// takes off the command line itself (-name VALUE or -name=VALUE; a second
// dash is allowed), and whether each takes a value.
struct qt_option {
    const char* name;
    bool takes_value;
};
constexpr qt_option qt_options[] = {
    {"platform", true},   {"platformpluginpath", true}, {"platformtheme", true}, {"plugin", true},
    {"qwindowgeometry", true}, {"qwindowicon", true},   {"qwindowtitle", true},  {"session", true},
    {"display", true},    {"geometry", true},           {"style", true},         {"stylesheet", true},
    {"name", true},       {"title", true},              {"visual", true},        {"ncols", true},
    {"reverse", false},   {"widgetcount", false},       {"nograb", false},       {"dograb", false},
    {"sync", false},      {"cmap", false},
};

// The Qt option a word starts, or null.
const qt_option* qt_option_of(const QString& word, bool* value_attached)
{
    if (!word.startsWith('-') || word == "-" || word == "--")
        return nullptr;
    QString name = word.mid(word.startsWith("--") ? 2 : 1);
    const qsizetype equals = name.indexOf('=');
    *value_attached = equals >= 0;
    if (equals >= 0)
        name.truncate(equals);
    for (const qt_option& o : qt_options)
        if (name == QLatin1String(o.name))
            return &o;
    return nullptr;
}

QStringList without_qt_options(const QStringList& words)
{
    QStringList kept;
    for (qsizetype i = 0; i < words.size(); ++i) {
        bool attached = false;
        const qt_option* o = i > 0 ? qt_option_of(words[i], &attached) : nullptr;
        if (o == nullptr) {
            kept << words[i];
            continue;
        }
        if (QLatin1String(o->name) == QLatin1String("style"))
            line.names_style = true;
        if (o->takes_value && !attached)
            ++i;
    }
    return kept;
}

QString command_name()
{
    return QString::fromLocal8Bit(line.program.command != nullptr ? line.program.command : "");
}

// Ends the process from inside the parse, so code after a call to it runs only when the line was
// not refused and no help or version was asked for.
[[noreturn]] void finish(std::FILE* stream, const QString& text, int code)
{
    std::fputs(text.toLocal8Bit().constData(), stream);
    std::fflush(stream);
    std::exit(code);
}

[[noreturn]] void refuse_line(const QString& what)
{
    finish(stderr, command_name() + ": " + what + " See " + command_name() + " --help.\n", 2);
}

// A whole number from 0 to `most`, written with digits alone, or -1.
std::int32_t whole_of(const QString& text, std::int32_t most)
{
    if (text.isEmpty() || !std::all_of(text.begin(), text.end(), [](QChar c) { return c >= '0' && c <= '9'; }))
        return -1;
    bool ok = false;
    const int value = text.toInt(&ok, 10);
    return ok && value <= most ? value : -1;
}

// A whole factor in range, or auto; 0 for anything else.
std::int32_t scale_of(const QString& text)
{
    if (text == QLatin1String("auto"))
        return TK_OPTION_SCALE_AUTO;
    const std::int32_t value = whole_of(text, TK_OPTION_MAX_SCALE);
    return value >= 1 ? value : 0;
}

// Reads the words against the program's options: prints the help or the
// version and exits, refuses the line and exits, or fills `given`.
void read_words(const QStringList& words)
{
    QCommandLineParser parser;
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    parser.setApplicationDescription(QString::fromLocal8Bit(line.program.description));
    const QCommandLineOption help(QStringList{"h", "help"}, "Shows this help and exits.");
    const QCommandLineOption version("version", "Shows the version and exits.");
    parser.addOption(help);
    parser.addOption(version);
    for (const tk_option& o : line.options) {
        QCommandLineOption option(QString::fromLatin1(o.name), QString::fromLocal8Bit(o.help));
        if (o.kind == tk_option_kind::seconds)
            option.setValueName("SECONDS");
        if (o.kind == tk_option_kind::count)
            option.setValueName("N");
        if (o.kind == tk_option_kind::choice)
            option.setValueName(QString::fromLatin1(o.choices != nullptr ? o.choices : ""));
        if (o.kind == tk_option_kind::scale)
            option.setValueName("N|auto");
        if (o.kind == tk_option_kind::keys)
            option.setValueName("KEYS");
        parser.addOption(option);
    }

    if (!parser.parse(words))
        refuse_line(parser.errorText());
    if (parser.isSet(help)) {
        // Qt names the program from the application object, which need not
        // exist yet: the first line is written here.
        QString text = parser.helpText();
        text = "Usage: " + command_name() + " [options]" + text.mid(text.indexOf('\n'));
        text += "\nThe options of every Qt program are taken too, among them -platform NAME, -display DISPLAY,\n"
                "-style STYLE and -session ID.\n";
        finish(stdout, text, 0);
    }
    if (parser.isSet(version))
        finish(stdout, command_name() + " " + QString::fromLocal8Bit(line.program.version) + "\n", 0);
    if (!parser.positionalArguments().isEmpty())
        refuse_line("Unexpected argument '" + parser.positionalArguments().constFirst() + "'.");

    given.clear();
    given_keys.clear();
    for (const tk_option& o : line.options) {
        const QString name = QString::fromLatin1(o.name);
        if (!parser.isSet(name))
            continue;
        std::int32_t value = 1;
        if (o.kind == tk_option_kind::seconds || o.kind == tk_option_kind::count) {
            const bool seconds = o.kind == tk_option_kind::seconds;
            const std::int32_t most = seconds ? TK_OPTION_MAX_SECONDS : TK_OPTION_MAX_COUNT;
            const QString text = parser.value(name);
            value = whole_of(text, most);
            if (value < 0)
                refuse_line("Bad value '" + text + "' for '--" + name + "': " +
                            (seconds ? "whole seconds from 0 to " : "a whole number from 0 to ") +
                            QString::number(most) + (seconds ? " are wanted." : " is wanted."));
        }
        if (o.kind == tk_option_kind::choice) {
            const QString text = parser.value(name);
            const QString listed = QString::fromLatin1(o.choices != nullptr ? o.choices : "");
            if (text.isEmpty() || !listed.split('|').contains(text))
                refuse_line("Bad value '" + text + "' for '--" + name + "': one of " + listed + " is wanted.");
            value = text.toInt();
        }
        if (o.kind == tk_option_kind::scale) {
            const QString text = parser.value(name);
            value = scale_of(text);
            if (value == 0)
                refuse_line("Bad value '" + text + "' for '--" + name + "': a whole factor from 1 to " +
                            QString::number(TK_OPTION_MAX_SCALE) + ", or auto, is wanted.");
        }
        if (o.kind == tk_option_kind::keys) {
            const QString text = parser.value(name);
            const QKeySequence keys(text);
            if (keys.count() != 1 || keys[0].key() == Qt::Key_unknown || keys[0].keyboardModifiers() == Qt::NoModifier)
                refuse_line("Bad value '" + text + "' for '--" + name +
                            "': one key with Ctrl, Alt or Shift, such as Ctrl+Alt+End, is wanted.");
            given_keys[o.name] = keys.toString(QKeySequence::PortableText).toStdString();
        }
        given[o.name] = value;
    }
}

} // namespace

namespace tkqt {

int* command_line_count()
{
    return line.argv != nullptr ? &line.argc : nullptr;
}

char** command_line_words()
{
    return line.argv;
}

const char* program_command()
{
    return line.program.command;
}

bool command_line_names_style()
{
    return line.names_style;
}

void command_line_reread()
{
    if (line.argv != nullptr)
        read_words(QCoreApplication::arguments());
}

} // namespace tkqt

void tk_cmdline_parse(int argc, char** argv, const tk_program_info& program, const tk_option* options, int count)
{
    line.program = program;
    line.options.assign(options, options != nullptr && count > 0 ? options + count : options);
    line.names_style = false;
    line.argc = 0;
    line.argv = nullptr;
    QStringList words;
    for (int i = 0; argv != nullptr && i < argc && argv[i] != nullptr; ++i)
        words << QString::fromLocal8Bit(argv[i]);
    if (words.isEmpty())
        words << command_name();
    read_words(without_qt_options(words));
    if (argv != nullptr && argc > 0 && argv[0] != nullptr) {
        line.argc = argc;
        line.argv = argv;
    }
}

std::int32_t tk_cmdline_choice(const char* name, std::int32_t absent)
{
    return tk_cmdline_seconds(name, absent);
}

std::int32_t tk_cmdline_count(const char* name, std::int32_t absent)
{
    return tk_cmdline_seconds(name, absent);
}

std::int32_t tk_cmdline_scale(const char* name, std::int32_t absent)
{
    return tk_cmdline_seconds(name, absent);
}

// Tests presence, not value: a seconds option given as 0 also yields true.
bool tk_cmdline_flag(const char* name)
{
    return name != nullptr && given.count(name) != 0;
}

// A given 0 comes back as 0, not as absent; a plain flag that was given reads as 1.
std::int32_t tk_cmdline_seconds(const char* name, std::int32_t absent)
{
    if (name == nullptr)
        return absent;
    const auto it = given.find(name);
    return it != given.end() ? it->second : absent;
}

const char* tk_cmdline_keys(const char* name, const char* absent)
{
    if (name == nullptr)
        return absent;
    const auto it = given_keys.find(name);
    return it != given_keys.end() ? it->second.c_str() : absent;
}
