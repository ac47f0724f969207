#pragma once

class QLabel;
class QString;
class QWidget;

// A dialog's plain text: wrapped to the dialog's width and selectable, so that a user can copy a
// folder name or a message.
QLabel* WrappedTextLabel(const QString& text, QWidget* parent);
