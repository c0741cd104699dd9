// A stand-in tray host for the end-to-end tests: owns the StatusNotifierWatcher
// name on the session bus, so the host's tray icon registers and exports its
// menu there, and prints each registration as "item <bus name> <path>".
// Prints "ready" once the name is owned.
#include <gio/gio.h>

#include <cstdio>
#include <string>
#include <vector>

namespace {

// The node declares a single interface, which is why registration takes interfaces[0].
constexpr char kInterface[] = R"XML(
<node>
  <interface name="org.kde.StatusNotifierWatcher">
    <method name="RegisterStatusNotifierItem"><arg name="service" type="s" direction="in"/></method>
    <method name="RegisterStatusNotifierHost"><arg name="service" type="s" direction="in"/></method>
    <property name="RegisteredStatusNotifierItems" type="as" access="read"/>
    <property name="IsStatusNotifierHostRegistered" type="b" access="read"/>
    <property name="ProtocolVersion" type="i" access="read"/>
    <signal name="StatusNotifierItemRegistered"><arg type="s"/></signal>
    <signal name="StatusNotifierItemUnregistered"><arg type="s"/></signal>
    <signal name="StatusNotifierHostRegistered"/>
  </interface>
</node>)XML";

// Every registration in arrival order, each as bus name plus object path; duplicates are kept. The
// RegisteredStatusNotifierItems property reads this list.
std::vector<std::string> items;

// Acts only on RegisterStatusNotifierItem; RegisterStatusNotifierHost and any other method just
// gets an empty reply.
void onMethod(GDBusConnection* connection, const char* sender, const char*, const char*, const char* method,
              GVariant* parameters, GDBusMethodInvocation* invocation, gpointer) {
  if (std::string(method) == "RegisterStatusNotifierItem") {
    const char* service = nullptr;
    // "&s" borrows the string from parameters instead of copying it, so service is valid only
    // during this call.
    g_variant_get(parameters, "(&s)", &service);
    // The item names either its object path (on the sender) or a bus name.
    const std::string path = service[0] == '/' ? service : "/StatusNotifierItem";
    // Example: service "/Item/1" from sender ":1.5" gives name ":1.5" and path "/Item/1"; service
    // "org.x.App" gives name "org.x.App" and path "/StatusNotifierItem".
    const std::string name = service[0] == '/' ? sender : service;
    items.push_back(name + path);
    std::printf("item %s %s\n", name.c_str(), path.c_str());
    // Flushing makes each line visible at once to a test reading stdout through a pipe.
    std::fflush(stdout);
    g_dbus_connection_emit_signal(connection, nullptr, "/StatusNotifierWatcher", "org.kde.StatusNotifierWatcher",
                                  "StatusNotifierItemRegistered", g_variant_new("(s)", items.back().c_str()), nullptr);
  }
  g_dbus_method_invocation_return_value(invocation, nullptr);
}

// Two properties have fixed values; any other name is answered with the registered items list.
GVariant* onGetProperty(GDBusConnection*, const char*, const char*, const char*, const char* property, GError**,
                        gpointer) {
  const std::string name(property);
  if (name == "IsStatusNotifierHostRegistered") return g_variant_new_boolean(TRUE);
  if (name == "ProtocolVersion") return g_variant_new_int32(0);
  GVariantBuilder builder;
  g_variant_builder_init(&builder, G_VARIANT_TYPE("as"));
  for (const std::string& item : items) g_variant_builder_add(&builder, "s", item.c_str());
  return g_variant_builder_end(&builder);
}

}  // namespace

int main() {
  GDBusNodeInfo* info = g_dbus_node_info_new_for_xml(kInterface, nullptr);
  // Static so the captureless bus-acquired lambda can refer to it and so it outlives the object
  // registration that keeps its address.
  static const GDBusInterfaceVTable vtable = {onMethod, onGetProperty, nullptr, {}};
  // Bus acquired registers the watcher object, name acquired prints "ready", and name lost exits
  // with 1; info reaches the first callback as user data.
  g_bus_own_name(
      G_BUS_TYPE_SESSION, "org.kde.StatusNotifierWatcher", G_BUS_NAME_OWNER_FLAGS_NONE,
      [](GDBusConnection* connection, const char*, gpointer data) {
        auto* node = static_cast<GDBusNodeInfo*>(data);
        g_dbus_connection_register_object(connection, "/StatusNotifierWatcher", node->interfaces[0], &vtable, nullptr,
                                          nullptr, nullptr);
      },
      [](GDBusConnection*, const char*, gpointer) {
        std::printf("ready\n");
        std::fflush(stdout);
      },
      [](GDBusConnection*, const char*, gpointer) {
        std::fprintf(stderr, "the watcher name could not be owned\n");
        std::exit(1);
      },
      info, nullptr);
  // The loop never quits by itself; the process ends when it is stopped or when the name is lost.
  GMainLoop* loop = g_main_loop_new(nullptr, FALSE);
  g_main_loop_run(loop);
  return 0;
}
