#pragma once

// What the image-editor tests share: pictures whose pixels name their own
// coordinates, every clock type's settings fresh and loaded in a defaults
// file of their own, a data folder of their own, and a delegate that counts
// closes.

#include "ProgramProcess.h"
#include "TestMain.h"

#include "platform/DataFolder.h"
#include "platform/UserDefaults.h"
#include "preferences/imageeditor/ImageEditor.h"
#include "preferences/imageeditor/ImageEditorDelegate.h"
#include "settings/AnalogClockPreferences.h"
#include "settings/BendClockPreferences.h"
#include "settings/DigitalClockPreferences.h"
#include "settings/FantasyPreferences.h"
#include "settings/HybridClockPreferences.h"
#include "settings/LiveSettings.h"

#include <QDir>
#include <QImage>
#include <QSignalSpy>

namespace editor_test {

// Red and green carry x and y modulo 256, blue their high bits, so any
// shifted, scaled or flipped copy shows in the pixels.
inline QImage coordinatePicture(int width, int height)
{
    QImage image(width, height, QImage::Format_RGB32);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            image.setPixel(x, y, qRgb(x & 0xff, y & 0xff, ((x >> 8) << 4) | (y >> 8)));
    return image;
}

inline void resetAllClockSettings()
{
    UserDefaults::resetStandard(tempelo_test::homeDir() + QStringLiteral("/editor-defaults.json"));
    UserDefaults::standard().removePersistentDomain();
    for (LiveSettings *live : {&AnalogClockPreferences::live(), &DigitalClockPreferences::live(),
                               &FantasySecondsPreferences::live(), &FantasyMinutesPreferences::live(),
                               &HybridClockPreferences::live(), &BendClockPreferences::live()}) {
        live->resetToInitialState();
        live->loadFromDefaults();
    }
}

// A new, not yet existing data folder for each call.
inline QString freshDataFolder()
{
    static int serial = 0;
    const QString folder =
        tempelo_test::homeDir() + QStringLiteral("/data-") + QString::number(++serial) + QStringLiteral("/Tempelo_PRO");
    DataFolder::overridePath(folder);
    return folder;
}

inline QStringList clockFiles(const QString &folder)
{
    return QDir(folder).entryList({QStringLiteral("clock_*.png")}, QDir::Files);
}

// Opens the file as a pick does and waits while it is read: true when the
// picture shows, false when it was refused (the message tells why).
inline bool openAndWait(ImageEditor &editor, const QString &path)
{
    if (!editor.openImageWithThisURLInEditor(path))
        return false;
    if (editor.isOpeningPicture()) {
        QSignalSpy opened(&editor, &ImageEditor::pictureOpened);
        if (!opened.wait(30000))
            return false;
        return opened.first().first().toBool();
    }
    return true;
}

// Crops as the button does and waits while the crop is written: true when
// it was stored, false when it was not (the message tells why).
inline bool cropAndWait(ImageEditor &editor)
{
    QSignalSpy saved(&editor, &ImageEditor::cropSaved);
    editor.cropAndSave();
    if (!editor.isSaving())
        return editor.message().isEmpty();
    return saved.wait(tempelo_test::stretched(60000)) && saved.first().first().toBool();
}

class CountingDelegate : public ImageEditorDelegate
{
public:
    void closeImageEditor() override { ++closes; }
    int closes = 0;
};

} // namespace editor_test
