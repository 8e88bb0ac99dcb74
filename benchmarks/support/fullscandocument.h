#pragma once

#include <QString>

// A full-scan document of realistic size (1.4 MB: ten fingers with their pictures, 360-beam
// contours, spectra and sectors; the three energy-field projections; organs and systems),
// written once per run into the temporary folder, for the benchmarks of the document and of
// the windows that show it.
namespace BenchSupport {
// The path of the document, made on first use.
const QString& fullScanPath();
// The same with another number of sectors per finger (16 above): the finger tables grow with
// it, and with them the reports' pages.
const QString& fullScanPath(int sectors);
} // namespace BenchSupport
