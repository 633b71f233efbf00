#pragma once

#include <QImage>
#include <QList>
#include <QString>

#include <optional>

// One exercise the break screen can suggest. The screen shows only its
// instructions; the pose beside them is drawn by the screen itself.
struct HealthAdvice
{
    QString title;
    QString adviceText;
    std::optional<QImage> image;
};

// The fifteen exercises, in their fixed order; none carries a picture.
const QList<HealthAdvice> &healthAdviceTable();

// A row picked uniformly at random.
const HealthAdvice &randomHealthAdvice();
