/*
 * Lets clicks through to the widgets beneath and paints an empty picture.
 */
#include "worldclock/TimeConverterIcon.h"

TimeConverterIcon::TimeConverterIcon(QWidget *parent) : QWidget(parent)
{
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

void TimeConverterIcon::paintEvent(QPaintEvent *)
{
}
