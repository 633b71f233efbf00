#pragma once

#include <QLabel>

// White, wrapping text on the first-run windows' dark panels.
class OnboardingLabel : public QLabel
{
    Q_OBJECT
public:
    OnboardingLabel(const QString &text, int pixelSize, bool bold, QWidget *parent = nullptr);
};
