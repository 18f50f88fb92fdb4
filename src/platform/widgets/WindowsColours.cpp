#include "WindowsColours.h"

#include <QByteArray>
#include <QGuiApplication>
#include <QPalette>
#include <QtGlobal>
#include <cstring>
#include <windows.h>

namespace sd {

namespace {

// Qt's own options, as "-name value", "-name=value" or with two dashes.
bool optionGiven(int argc, char** argv, const char* name)
{
    const std::size_t length = std::strlen(name);
    for (int i = 1; i < argc; ++i) {
        const char* argument = argv[i];
        if (argument[0] != '-')
            continue;
        argument += argument[1] == '-' ? 2 : 1;
        if (std::strncmp(argument, name, length) == 0 &&
            (argument[length] == '\0' || argument[length] == '='))
            return true;
    }
    return false;
}

// The program draws the dark setting itself: no platform or style of the
// person's own, and no high contrast.
bool darkChosen = false;

bool appsAreDark()
{
    DWORD light = 1;
    DWORD size = sizeof light;
    return RegGetValueW(HKEY_CURRENT_USER,
                        L"Software\\Microsoft\\Windows\\CurrentVersion\\Themes\\Personalize",
                        L"AppsUseLightTheme", RRF_RT_REG_DWORD, nullptr, &light,
                        &size) == ERROR_SUCCESS &&
           light == 0;
}

bool highContrast()
{
    HIGHCONTRASTW contrast{};
    contrast.cbSize = sizeof contrast;
    return SystemParametersInfoW(SPI_GETHIGHCONTRAST, sizeof contrast, &contrast, 0) &&
           (contrast.dwFlags & HCF_HIGHCONTRASTON) != 0;
}

} // namespace

void followWindowsColours(int argc, char** argv)
{
    if (qEnvironmentVariableIsSet("QT_QPA_PLATFORM") || optionGiven(argc, argv, "platform"))
        return;
    qputenv("QT_QPA_PLATFORM", "windows:darkmode=2");
    // High contrast has colours of its own, which Qt keeps to in any style.
    if (!appsAreDark() || highContrast() || qEnvironmentVariableIsSet("QT_STYLE_OVERRIDE") ||
        optionGiven(argc, argv, "style"))
        return;
    qputenv("QT_STYLE_OVERRIDE", "Fusion");
    darkChosen = true;
}

void fitWindowsColours(QGuiApplication& application)
{
    if (!darkChosen)
        return;
    QPalette palette = QGuiApplication::palette();
    palette.setColor(QPalette::Button, palette.color(QPalette::Window).lighter(200));
    application.setPalette(palette);
}

} // namespace sd
