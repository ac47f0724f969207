#include <QImage>
#include <QPainter>
#include <QString>
#include <QSvgRenderer>
#include <cstdio>
#include <cstdlib>

// ktv_render_icon SVG SIZE PNG: draws the program's icon at one fixed size, for desktops that
// want a bitmap next to the scalable icon. The build runs it, so the bitmap never lags behind the
// drawing.
int main(int argc, char** argv) {
    if (argc != 4) {
        std::fprintf(stderr, "usage: ktv_render_icon SVG SIZE PNG\n");
        return 64;
    }
    QSvgRenderer renderer(QString::fromLocal8Bit(argv[1]));
    const int size = std::atoi(argv[2]);
    if (!renderer.isValid() || size < 1 || size > 1024) {
        std::fprintf(stderr, "ktv_render_icon: cannot draw %s at %s pixels\n", argv[1], argv[2]);
        return 1;
    }
    QImage image(size, size, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    renderer.render(&painter);
    painter.end();
    if (!image.save(QString::fromLocal8Bit(argv[3]), "PNG")) {
        std::fprintf(stderr, "ktv_render_icon: cannot write %s\n", argv[3]);
        return 1;
    }
    return 0;
}
