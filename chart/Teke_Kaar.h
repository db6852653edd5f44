// Drawing a chart with a QPainter on any device: a PDF, an SVG, a picture
// or a printer. One unit of the chart's geometry is drawn as one point.
#pragma once

#include "family/Unit_Fami.h"

#include "chart/Kaar_Geom.h"

#include <QFont>

class QPainter;

// The letter of the charts, ptn points high on the painter's device
// whatever its resolution (a font's point size counts in the device's dots,
// the painter's scale comes on top).
QFont Kaar_Lett(const QPainter &p, qreal ptn, bool bl_vet = false);

// The boxes, their text and the connectors. With bl_foto each box whose
// person has a photograph shows it at its left, drawn from the full picture
// so that a PDF holds every pixel of it. Only what meets deel (in chart
// units) is drawn; an empty deel draws everything.
void Teke_Kaar(const Fami &fa, QPainter &p, const rd_kaar &kaar, bool bl_foto, const QRect &deel = QRect());
