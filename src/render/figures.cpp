/*
 * Drawing functions for the parts of a map cell, all with the target surface as first argument;
 * their bodies are empty, so a call changes no pixel.
 */
#include "render/figures.h"

namespace tavro {

void drawFill(Surface &, int, int, const MapCell &, const FigureColors &, const FigureStyle &) {}
void drawTile(Surface &, int, int, const MapCell &, const Surface &, const FigureStyle &) {}
void drawEdge(Surface &, int, int, int, bool, const FigureColors &, const FigureStyle &) {}
void drawHatch(Surface &, int, int, const MapCell &, const FigureColors &, const FigureStyle &) {}
void drawText(Surface &, int, int, const MapCell &, const FigureStyle &) {}

} // namespace tavro
