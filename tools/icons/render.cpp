// Maintainer tool: renders every svg/<name>.svg to <outdir>/<name>.png and,
// on request, a contact sheet showing each icon at 24 and 32 px on a light
// and on a dark background, the way the widgets will show them (the 64 px
// PNG scaled down smoothly).
//
// Usage:
//   rendu-icones <svgdir> <outdir> [--size N] [--sheet FILE] [--zoom Z]
//                [--overview FILE]
//
// Run with QT_QPA_PLATFORM=offscreen when no display is available (the
// contact sheet needs a font, hence a QGuiApplication).

#include <QColor>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QFont>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QStringList>
#include <QSvgRenderer>
#include <QTextStream>

#include <cstdio>
#include <vector>

namespace {

// Pairs the SVG base name with its rendered image, kept so the sheet and overview can be drawn
// after all PNGs are written.
struct Icon {
    QString name;
    QImage image;
};

// Function-local static created on first use and shared by every error message; Qt::endl also
// flushes it.
QTextStream &err()
{
    static QTextStream s(stderr);
    return s;
}

// Rasterises the SVG into a size×size square. It returns false, leaving out untouched, when the
// file cannot be parsed.
bool renderIcon(const QString &svgPath, int size, QImage &out)
{
    QSvgRenderer renderer(svgPath);
    if (!renderer.isValid()) {
        err() << "SVG illisible : " << svgPath << Qt::endl;
        return false;
    }
    // QPainter draws fastest into premultiplied ARGB; the transparent fill keeps uncovered pixels
    // clear.
    out = QImage(size, size, QImage::Format_ARGB32_Premultiplied);
    out.fill(Qt::transparent);
    QPainter painter(&out);
    painter.setRenderHint(QPainter::Antialiasing, true);
    painter.setRenderHint(QPainter::SmoothPixmapTransform, true);
    renderer.render(&painter, QRectF(0, 0, size, size));
    // Painting is ended before out is replaced by its converted copy.
    painter.end();
    // Converted to straight ARGB32 before saving and later drawing.
    out = out.convertToFormat(QImage::Format_ARGB32);
    return true;
}

// Lays out one row per icon: a name column, then a light and a dark panel, each with a 24 px and a
// 32 px column. With these constants panelW is 96 and the width is 190 + 192 + 24 = 406; for 10
// icons the height is 28 + 440 + 8 = 476.
QImage contactSheet(const std::vector<Icon> &icons)
{
    const int sizes[] = {24, 32};
    const int rowH = 44;
    const int nameW = 190;
    const int cellW = 44;
    const int panelW = cellW * 2 + 8;
    const int headerH = 28;
    const int width = nameW + 2 * panelW + 24;
    const int height = headerH + rowH * int(icons.size()) + 8;
    const QColor light(0xff, 0xff, 0xff);
    const QColor dark(0x3a, 0x3d, 0x42);

    QImage sheet(width, height, QImage::Format_ARGB32);
    sheet.fill(QColor(0xe8, 0xea, 0xed));
    QPainter p(&sheet);
    p.setRenderHint(QPainter::Antialiasing, true);
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPixelSize(13);
    p.setFont(font);
    p.setPen(QColor(0x20, 0x24, 0x2a));

    // x0Light is 198 and x0Dark is 302; the dark panel ends at 398, leaving an 8 px margin on the
    // 406 px sheet.
    const int x0Light = nameW + 8;
    const int x0Dark = x0Light + panelW + 8;
    p.fillRect(QRect(x0Light, 0, panelW, height), light);
    p.fillRect(QRect(x0Dark, 0, panelW, height), dark);
    p.drawText(QRect(8, 0, nameW, headerH), Qt::AlignVCenter | Qt::AlignLeft,
               QStringLiteral("icône"));
    for (int panel = 0; panel < 2; ++panel) {
        const int x0 = panel == 0 ? x0Light : x0Dark;
        p.setPen(panel == 0 ? QColor(0x20, 0x24, 0x2a) : QColor(0xf0, 0xf0, 0xf0));
        for (int s = 0; s < 2; ++s) {
            p.drawText(QRect(x0 + 4 + s * cellW, 0, cellW, headerH), Qt::AlignCenter,
                       QString::number(sizes[s]));
        }
    }

    for (std::size_t i = 0; i < icons.size(); ++i) {
        const int y = headerH + int(i) * rowH;
        p.setPen(QColor(0x20, 0x24, 0x2a));
        p.drawText(QRect(8, y, nameW, rowH), Qt::AlignVCenter | Qt::AlignLeft, icons[i].name);
        for (int panel = 0; panel < 2; ++panel) {
            const int x0 = panel == 0 ? x0Light : x0Dark;
            for (int s = 0; s < 2; ++s) {
                const int sz = sizes[s];
                // Each size is scaled smoothly from the full rendered image, as the widgets
                // downscale the 64 px PNG.
                const QImage scaled = icons[i].image.scaled(sz, sz, Qt::KeepAspectRatio,
                                                            Qt::SmoothTransformation);
                // Centres the icon in its 44 px cell: in the light panel at 32 px, cx = 198 + 4 +
                // 44 + 6 = 252 and cy = y + 6.
                const int cx = x0 + 4 + s * cellW + (cellW - sz) / 2;
                const int cy = y + (rowH - sz) / 2;
                p.drawImage(QPoint(cx, cy), scaled);
            }
        }
    }
    p.end();
    return sheet;
}

// Every icon at the rendered size, on a light and a dark half, to inspect the
// drawing itself (render with a large --size, e.g. 160, for that).
QImage overview(const std::vector<Icon> &icons)
{
    // Six icons per row.
    const int perRow = 6;
    // All icons were rendered at the same size, so the first one's width fits every cell. main
    // only calls this once at least one icon exists.
    const int sz = icons.front().image.width();
    const int cell = sz + 16;
    // Ceiling division: 13 icons give (13 + 5) / 6 = 3 rows.
    const int rows = (int(icons.size()) + perRow - 1) / perRow;
    QImage out(perRow * cell, 2 * rows * cell, QImage::Format_ARGB32);
    out.fill(QColor(0xff, 0xff, 0xff));
    QPainter p(&out);
    p.fillRect(QRect(0, rows * cell, out.width(), rows * cell), QColor(0x3a, 0x3d, 0x42));
    for (int half = 0; half < 2; ++half) {
        for (std::size_t i = 0; i < icons.size(); ++i) {
            const int x = int(i) % perRow * cell + 8;
            // The second pass repeats the grid offset by rows * cell. With --size 160 a cell is
            // 176 px, leaving 8 px around each icon.
            const int y = half * rows * cell + int(i) / perRow * cell + 8;
            p.drawImage(QPoint(x, y), icons[i].image);
        }
    }
    p.end();
    return out;
}

// Returns 2 so that main can return it directly as the exit code.
int usage()
{
    err() << "usage : rendu-icones <dossier-svg> <dossier-png> [--size N] [--sheet FICHIER]"
             " [--zoom Z] [--overview FICHIER]" << Qt::endl;
    return 2;
}

} // namespace

int main(int argc, char **argv)
{
    QGuiApplication app(argc, argv);
    QStringList args = QCoreApplication::arguments();
    // Drops the program name, leaving only the user's arguments.
    args.removeFirst();

    QString svgDir;
    QString outDir;
    QString sheetPath;
    QString overviewPath;
    int size = 64;
    int zoom = 1;
    // An option taking a value is recognised only when a value follows it; otherwise the word
    // falls through as a positional argument. The first two positionals become the SVG and output
    // directories, and a third one returns usage.
    for (int i = 0; i < args.size(); ++i) {
        const QString &a = args.at(i);
        if (a == QLatin1String("--size") && i + 1 < args.size()) {
            // toInt gives 0 for non-numeric text, which the size < 8 check then rejects; a bad
            // --zoom likewise fails zoom < 1.
            size = args.at(++i).toInt();
        } else if (a == QLatin1String("--sheet") && i + 1 < args.size()) {
            sheetPath = args.at(++i);
        } else if (a == QLatin1String("--overview") && i + 1 < args.size()) {
            overviewPath = args.at(++i);
        } else if (a == QLatin1String("--zoom") && i + 1 < args.size()) {
            zoom = args.at(++i).toInt();
        } else if (svgDir.isEmpty()) {
            svgDir = a;
        } else if (outDir.isEmpty()) {
            outDir = a;
        } else {
            return usage();
        }
    }
    if (svgDir.isEmpty() || outDir.isEmpty() || size < 8 || zoom < 1)
        return usage();

    const QDir in(svgDir);
    // Sorted by name, so the PNG list, the sheet rows and the overview cells all follow the same
    // order.
    const QStringList files = in.entryList({QStringLiteral("*.svg")}, QDir::Files, QDir::Name);
    if (files.isEmpty()) {
        err() << "aucun fichier .svg dans " << svgDir << Qt::endl;
        return 1;
    }
    // mkpath also succeeds when the directory already exists.
    if (!QDir().mkpath(outDir)) {
        err() << "impossible de créer " << outDir << Qt::endl;
        return 1;
    }

    std::vector<Icon> icons;
    for (const QString &f : files) {
        Icon icon;
        // completeBaseName keeps everything before the last dot, so "a.b.svg" gives "a.b".
        icon.name = QFileInfo(f).completeBaseName();
        // The first failure ends the run; PNGs already written are left in place.
        if (!renderIcon(in.filePath(f), size, icon.image))
            return 1;
        const QString png = QDir(outDir).filePath(icon.name + QStringLiteral(".png"));
        if (!icon.image.save(png, "PNG")) {
            err() << "écriture impossible : " << png << Qt::endl;
            return 1;
        }
        QTextStream(stdout) << png << Qt::endl;
        icons.push_back(icon);
    }

    if (!sheetPath.isEmpty()) {
        QImage sheet = contactSheet(icons);
        // Fast (nearest-neighbour) scaling turns each pixel into a Z×Z block without adding blur;
        // at zoom 3 a 406 px sheet becomes 1218 px wide.
        if (zoom > 1)
            sheet = sheet.scaled(sheet.size() * zoom, Qt::IgnoreAspectRatio,
                                 Qt::FastTransformation);
        // The mkpath result is not checked; a missing directory shows up as a failed save below.
        QDir().mkpath(QFileInfo(sheetPath).absolutePath());
        if (!sheet.save(sheetPath, "PNG")) {
            err() << "écriture impossible : " << sheetPath << Qt::endl;
            return 1;
        }
        QTextStream(stdout) << sheetPath << Qt::endl;
    }
    if (!overviewPath.isEmpty()) {
        QDir().mkpath(QFileInfo(overviewPath).absolutePath());
        if (!overview(icons).save(overviewPath, "PNG")) {
            err() << "écriture impossible : " << overviewPath << Qt::endl;
            return 1;
        }
        QTextStream(stdout) << overviewPath << Qt::endl;
    }
    return 0;
}
