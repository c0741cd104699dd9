#include "host/platform/gtk/gtk_save_dialog.h"

#include <memory>

namespace brambix::host {

void GtkSaveDialog::choosePath(const std::string& suggestedName, std::function<void(std::optional<std::string>)> done) {
  // No title, no filters, no starting folder: the name is all the page gives.
  GtkFileChooserNative* dialog =
      gtk_file_chooser_native_new("", parent_ ? parent_() : nullptr, GTK_FILE_CHOOSER_ACTION_SAVE, nullptr, nullptr);
  GtkFileChooser* chooser = GTK_FILE_CHOOSER(dialog);
  gtk_file_chooser_set_current_name(chooser, suggestedName.c_str());
  // Replacing an existing file asks first, as GTK's save dialogs do everywhere.
  gtk_file_chooser_set_do_overwrite_confirmation(chooser, TRUE);
  gtk_native_dialog_set_modal(GTK_NATIVE_DIALOG(dialog), TRUE);

  using Done = std::function<void(std::optional<std::string>)>;
  g_signal_connect_data(
      dialog, "response", G_CALLBACK(+[](GtkNativeDialog* native, gint response, gpointer data) {
        std::optional<std::string> path;
        if (response == GTK_RESPONSE_ACCEPT) {
          if (char* chosen = gtk_file_chooser_get_filename(GTK_FILE_CHOOSER(native))) {
            path = chosen;
            g_free(chosen);
          }
        }
        const Done answer = *static_cast<Done*>(data);
        g_object_unref(native);  // also frees `data` with the signal closure
        answer(std::move(path));
      }),
      new Done(std::move(done)), [](gpointer data, GClosure*) { delete static_cast<Done*>(data); }, GConnectFlags(0));
  gtk_native_dialog_show(GTK_NATIVE_DIALOG(dialog));
}

}  // namespace brambix::host
