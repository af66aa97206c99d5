#pragma once

#include <QFont>
#include <QList>

class QLabel;

// A pixel size, up to the design's, at which every label fits its design
// width: the platform's substitute font may be wider than the design's.
// Text widths grow about in proportion to the size, so the widths in a font
// that is loaded already (measured) give the guess; it is then made smaller
// until everything fits. Each other size tried would load the font anew,
// which start-up pays for.
int FittingPixelSize(const QList<QLabel*>& labels, int pixel_size, const QFont& measured);
