/*
 * Sets pixel size, weight, wrapping and colours once at construction, building on the font the
 * label already has.
 */
#include "preferences/onboarding/OnboardingLabel.h"

OnboardingLabel::OnboardingLabel(const QString &text, int pixelSize, bool bold, QWidget *parent)
    : QLabel(text, parent)
{
    QFont f = font();
    f.setPixelSize(pixelSize);
    f.setBold(bold);
    setFont(f);
    setWordWrap(true);
    setStyleSheet(QStringLiteral("color: white; background: transparent;"));
}
