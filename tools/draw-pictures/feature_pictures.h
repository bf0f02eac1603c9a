#pragma once

class QImage;

namespace pictures {

// The pictures of the feature windows: screenshots of the Dunfrel HTML editor, built from real
// widgets in the classic look (see classic_look.h), in 24-bit colour at the size of their
// window's image control. Each function is named after its window and image control.

// feature_pictures_text.cpp: source text and plain text.
QImage drawForm15Image1(); // the sample page's source, tags in red, blue and orange
QImage drawForm20Image1(); // the sample page's source, tags in blue and orange
QImage drawForm20Image2(); // the sample page after its tags are stripped
QImage drawForm21Image1(); // a short text holding a character entity
QImage drawForm21Image2(); // the same text with the character itself

// feature_pictures_settings.cpp: settings panels and small dialogs.
QImage drawForm15Image2(); // six kinds of text, each beside a bar of its colour
QImage drawForm24Image1(); // the compliance test
QImage drawForm29Image1(); // the table of contents
QImage drawForm31Image1(); // saving, splash screen and start-up document options
QImage drawForm31Image2(); // five options on inserting tags

// feature_pictures_previewers.cpp: dialogs with a preview.
QImage drawForm16Image1(); // the table dialog
QImage drawForm17Image1(); // part of the image dialog, previewing a road-works sign
QImage drawForm18Image1(); // the scrolling-text dialog
QImage drawForm28Image1(); // the multimedia wizard, previewing a photograph of a coast

// feature_pictures_windows.cpp: floating windows and views.
QImage drawForm19Image1(); // the bookmarks window
QImage drawForm23Image1(); // the link view
QImage drawForm25Image1(); // the template importer
QImage drawForm26Image1(); // the quick tags window
QImage drawForm27Image1(); // the four lists of script words
QImage drawForm32Image1(); // the custom tags window

// feature_pictures_editor.cpp: the editor's main window with its internal preview.
QImage drawForm22Image1();

} // namespace pictures
