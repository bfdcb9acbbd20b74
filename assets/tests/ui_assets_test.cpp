#include <QFile>
#include <QSize>
#include <QString>
#include <QSvgRenderer>

#include <gtest/gtest.h>

namespace {

struct Artwork {
    const char* path;
    QSize size;
};

// Every name the windows refer to, with the size it is drawn for. Bars are
// stretched, so only their thickness matters; the other pieces are shown at
// exactly this size, and a drawing made for another size would look blurred.
// clang-format off
const Artwork kArtwork[] = {
    {":/ui/icon.svg", {64, 64}},
    {":/ui/bar_top.svg", {1000, 41}},
    {":/ui/bar_bottom.svg", {1000, 15}},
    {":/ui/bar_left.svg", {15, 640}},
    {":/ui/bar_right.svg", {253, 720}},
    {":/ui/prev.svg", {54, 27}},
    {":/ui/prev_down.svg", {54, 27}},
    {":/ui/next.svg", {54, 27}},
    {":/ui/next_down.svg", {54, 27}},
    {":/ui/zoom_in.svg", {29, 27}},
    {":/ui/zoom_out.svg", {29, 27}},
    {":/ui/gallery.svg", {54, 27}},
    {":/ui/gallery_down.svg", {54, 27}},
    {":/ui/undo_button.svg", {54, 27}},
    {":/ui/undo_button_down.svg", {54, 27}},
    {":/ui/redo_button.svg", {54, 27}},
    {":/ui/redo_button_down.svg", {54, 27}},
    {":/ui/undo.svg", {16, 16}},
    {":/ui/redo.svg", {16, 16}},
    {":/ui/save.svg", {16, 16}},
    {":/ui/save_as.svg", {16, 16}},
    {":/ui/hint_colour.svg", {16, 16}},
    {":/ui/ok.svg", {16, 16}},
    {":/ui/cancel.svg", {16, 16}},
};
// clang-format on

TEST(UiAssets, EveryPieceIsLinkedInAndIsAValidDrawingOfItsSize)
{
    for (const Artwork& art : kArtwork) {
        SCOPED_TRACE(art.path);
        const QString path = QString::fromLatin1(art.path);
        ASSERT_TRUE(QFile::exists(path));
        QSvgRenderer renderer(path);
        ASSERT_TRUE(renderer.isValid());
        EXPECT_EQ(renderer.defaultSize(), art.size);
    }
}

} // namespace
