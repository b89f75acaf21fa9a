#pragma once
// The QPainter surfaces of print runs: measuring on an image with the printer's resolution, so the
// preview paginates without opening a job, and drawing on a job's or a window's painter.

#include "printing/PrintRun.h"

namespace printing {

class QtSurfaceMaker : public SurfaceMaker {
public:
    std::unique_ptr<Surface> Measuring(const platform::PrinterGeometry& printer) override;
    std::unique_ptr<Surface> OnPainter(QPainter& painter, double dotsPerInchX, double dotsPerInchY,
                                       bool isPrinter) override;
};

} // namespace printing
