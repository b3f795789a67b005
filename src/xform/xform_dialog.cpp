/*
 * Carries the last nine fields of the current object's record into app.xform.Boxes and, on OK,
 * back into the record and onto the picture. XformCMD fills the boxes, XformOKCMD checks them and
 * redraws the object, and CopyCMD appends a copy and hands it to XformCMD. Object number 0 means
 * that nothing is selected.
 */
#include "xform/xform_dialog.h"

#include "core/records.h"
#include "state/app.h"
#include "view/draw_object.h"
#include "view/view_window.h"

namespace vexlor {

namespace {

// The transform is always the last nine fields, so a record needs at least ten.
constexpr int MinTransformedFields = 10;

// Cuts blanks only, not tabs; a text of nothing but blanks comes back empty.
std::string Trimmed(const std::string& text) {
    const size_t first = text.find_first_not_of(' ');
    if (first == std::string::npos) return {};
    return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

}  // namespace

void XformCMD(App& app) {
    const int current = app.objects.CurrentObject;
    if (current == 0) {
        app.platform.Beep();
        app.platform.MessageBox("Select an object first!", "", MessageButtons::Ok,
                                MessageIcon::Exclamation);
        return;
    }
    const Fields fields = SplitRecord(app.objects.Record(current));
    const int n = FieldCount(fields);
    // Group markers have one field and never open the dialog.
    if (n < MinTransformedFields) return;
    // The last field sits at index n, so with n = 10 the boxes take fields 2 to 10.
    for (int i = 0; i < 9; ++i)
        app.xform.Boxes[static_cast<size_t>(i)] = fields[static_cast<size_t>(n - 8 + i)];
    app.platform.ShowDialog(XformDialogName, true);
}

void XformOKCMD(App& app) {
    // All nine texts are checked before the record is touched, so a rejected value changes
    // nothing.
    std::array<std::string, 9> texts;
    for (size_t i = 0; i < texts.size(); ++i) {
        texts[i] = Trimmed(app.xform.Boxes[i]);
        // A blank inside a field would add a field and shift the whole transform.
        if (texts[i].find(' ') != std::string::npos) {
            app.platform.MessageBox(
                "A transform value must not contain a blank: \"" + texts[i] + "\"", "XFORM",
                MessageButtons::Ok, MessageIcon::Exclamation);
            return;
        }
        if (HasDoubleQuote(texts[i])) {
            Warn(app.platform, "A transform value must not contain a double quote", "XFORM");
            return;
        }
    }
    const int current = app.objects.CurrentObject;
    const std::string old = app.objects.Record(current);
    Fields fields = SplitRecord(old);
    const int n = FieldCount(fields);
    if (current == 0 || n < MinTransformedFields) {
        app.platform.HideDialog(XformDialogName);
        return;
    }
    for (int i = 0; i < 9; ++i)
        fields[static_cast<size_t>(n - 8 + i)] = texts[static_cast<size_t>(i)];
    // The old drawing is painted over in white from the old record; black must be back before the
    // new one is drawn.
    app.surface.SetColor(White);
    DrawObject(app, old);
    app.surface.SetColor(Black);
    app.objects.Records[static_cast<size_t>(current)] = JoinFields(fields);
    DrawObject(app, app.objects.Record(current));
    app.platform.HideDialog(XformDialogName);
    if (!AutoRedrawIsOn(app)) RedrawAll(app);
    ShowCurrentObject(app);
}

void XformCancelCMD(App& app) {
    // The records stay as they are, so cancelling after CopyCMD keeps the copy.
    app.platform.HideDialog(XformDialogName);
    if (!AutoRedrawIsOn(app)) RedrawAll(app);
}

void CopyCMD(App& app) {
    ObjectList& list = app.objects;
    if (list.CurrentObject == 0) return;
    if (!CheckRoomForRecord(app)) return;
    // The copy goes to the end of the list: with five objects and number 2 current it becomes
    // number 6. Its texture entry goes along under the same number.
    ++list.ObjectCount;
    const auto added = static_cast<size_t>(list.ObjectCount);
    const auto source = static_cast<size_t>(list.CurrentObject);
    list.Records[added] = list.Records[source];
    list.TextureEntries[added] = list.TextureEntries[source];
    // Must come before XformCMD, which opens on the current object.
    list.CurrentObject = list.ObjectCount;
    ShowCurrentObject(app);
    XformCMD(app);
    // Restores lines the dialog erased where the copy stood over the copied object.
    DrawObject(app, list.Record(list.CurrentObject - 1));
}

}  // namespace vexlor
