// The command line, read with Qt's parser before the application object
// exists: nothing of it needs a display.
#include "toolkit/tk_cmdline.h"

#include <QCommandLineParser>
#include <QString>
#include <QStringList>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <string>

namespace {

// What the last good command line gave, by option name.
std::map<std::string, std::int32_t> given;

// Ends the process from inside the parse, so code after a call to it runs only when the line was
// not refused and no help or version was asked for.
[[noreturn]] void finish(std::FILE* stream, const QString& text, int code)
{
    std::fputs(text.toLocal8Bit().constData(), stream);
    std::fflush(stream);
    std::exit(code);
}

// Usage errors go to stderr with exit code 2, while help and version go to stdout with code 0.
[[noreturn]] void refuse_line(const tk_program_info& program, const QString& what)
{
    const QString command = QString::fromLocal8Bit(program.command);
    finish(stderr, command + ": " + what + " See " + command + " --help.\n", 2);
}

// Whole seconds in range, written with digits alone, or -1.
std::int32_t seconds_of(const QString& text)
{
    // toInt alone would also take a sign or surrounding blanks, so "+5" and " 5" are turned away
    // here.
    if (text.isEmpty() || !std::all_of(text.begin(), text.end(), [](QChar c) { return c >= '0' && c <= '9'; }))
        return -1;
    // Digits can still overflow an int: for "99999999999" toInt clears ok, and the result is -1.
    bool ok = false;
    const int value = text.toInt(&ok, 10);
    return ok && value <= TK_OPTION_MAX_SECONDS ? value : -1;
}

} // namespace

// Returns only for a good line. Syntax errors are refused first, then help wins over version, and
// both win over stray arguments and bad values.
void tk_cmdline_parse(int argc, char** argv, const tk_program_info& program, const tk_option* options, int count)
{
    QCommandLineParser parser;
    // Makes "-help" mean "--help" instead of the letters h, e, l and p.
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    parser.setApplicationDescription(QString::fromLocal8Bit(program.description));
    const QCommandLineOption help(QStringList{"h", "help"}, "Shows this help and exits.");
    const QCommandLineOption version("version", "Shows the version and exits.");
    parser.addOption(help);
    parser.addOption(version);
    for (int i = 0; options != nullptr && i < count; ++i) {
        const tk_option& o = options[i];
        QCommandLineOption option(QString::fromLatin1(o.name), QString::fromLocal8Bit(o.help));
        // The value name is what makes the parser expect a value; without it the option is a plain
        // flag.
        if (o.kind == tk_option_kind::seconds)
            option.setValueName("SECONDS");
        parser.addOption(option);
    }

    QStringList words;
    for (int i = 0; argv != nullptr && i < argc; ++i)
        words << QString::fromLocal8Bit(argv[i]);
    // The parser takes the first word as the program's name, so the list must not be empty.
    if (words.isEmpty())
        words << QString::fromLocal8Bit(program.command);
    if (!parser.parse(words))
        refuse_line(program, parser.errorText());
    if (parser.isSet(help)) {
        // Qt names the program from the application object, which does not
        // exist yet: the first line is written here.
        QString text = parser.helpText();
        text = "Usage: " + QString::fromLocal8Bit(program.command) + " [options]" + text.mid(text.indexOf('\n'));
        finish(stdout, text, 0);
    }
    if (parser.isSet(version))
        finish(stdout, QString::fromLocal8Bit(program.command) + " " + QString::fromLocal8Bit(program.version) + "\n",
               0);
    if (!parser.positionalArguments().isEmpty())
        refuse_line(program, "Unexpected argument '" + parser.positionalArguments().constFirst() + "'.");

    // Drops the results of an earlier call, so options missing from this line read as absent.
    given.clear();
    for (int i = 0; options != nullptr && i < count; ++i) {
        const tk_option& o = options[i];
        const QString name = QString::fromLatin1(o.name);
        if (!parser.isSet(name))
            continue;
        std::int32_t value = 1;
        if (o.kind == tk_option_kind::seconds) {
            // For a repeated option Qt returns the last value.
            const QString text = parser.value(name);
            value = seconds_of(text);
            if (value < 0)
                refuse_line(program, "Bad value '" + text + "' for '--" + name + "': whole seconds from 0 to " +
                                         QString::number(TK_OPTION_MAX_SECONDS) + " are wanted.");
        }
        given[o.name] = value;
    }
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
