// Print setup's choice in an INI file of the program's own under the
// user's configuration folder (XDG_CONFIG_HOME, else ~/.config).
#include "toolkit/qt/print_settings.h"

#include "toolkit/qt/window_table.h"

#include <QSettings>
#include <QStandardPaths>

namespace {

// Keeps one print setup choice between runs, as four text keys in an INI file. print_choice_write
// stores all four; print_choice_read takes them back and returns nothing unless a usable target is
// there. Both get their path from print_settings_file, so a run finds what an earlier one wrote as
// long as the program's command name is the same.
QString print_settings_file()
{
    const char* command = tkqt::program_command();
    const QString program = QString::fromLocal8Bit(command != nullptr && command[0] != '\0' ? command : "tav3demo");
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) + "/" + program + "/print.conf";
}

} // namespace

namespace tkqt {

std::optional<print_choice> print_choice_read()
{
    QSettings settings(print_settings_file(), QSettings::IniFormat);
    if (settings.status() != QSettings::NoError || !settings.contains(QStringLiteral("print/target")))
        return std::nullopt;
    print_choice choice;
    const QString target = settings.value(QStringLiteral("print/target")).toString();
    // A target other than "pdf" counts as a printer, and that needs a name: without one the whole
    // choice is dropped, paper and orientation included.
    choice.to_pdf = target == QStringLiteral("pdf");
    choice.printer = choice.to_pdf ? QString() : settings.value(QStringLiteral("print/printer")).toString();
    if (!choice.to_pdf && choice.printer.isEmpty())
        return std::nullopt;
    // A paper that this Qt does not know keeps the default.
    const QString paper = settings.value(QStringLiteral("print/paper")).toString();
    // Paper is stored by its text key, such as "A4", and not by its enum number, so the number is
    // searched for here.
    for (int id = 0; id <= QPageSize::LastPageSize; ++id)
        if (QPageSize::key(static_cast<QPageSize::PageSizeId>(id)) == paper)
            choice.paper = static_cast<QPageSize::PageSizeId>(id);
    if (settings.value(QStringLiteral("print/orientation")).toString() == QStringLiteral("landscape"))
        choice.orientation = QPageLayout::Landscape;
    return choice;
}

void print_choice_write(const print_choice& choice)
{
    QSettings settings(print_settings_file(), QSettings::IniFormat);
    settings.setValue(QStringLiteral("print/target"), choice.to_pdf ? QStringLiteral("pdf") : QStringLiteral("printer"));
    // Empty for PDF files; print_choice_read does not look at it then.
    settings.setValue(QStringLiteral("print/printer"), choice.printer);
    settings.setValue(QStringLiteral("print/paper"), QPageSize::key(choice.paper));
    settings.setValue(QStringLiteral("print/orientation"), choice.orientation == QPageLayout::Landscape
                                                              ? QStringLiteral("landscape")
                                                              : QStringLiteral("portrait"));
    settings.sync();
}

} // namespace tkqt
