// SPDX-License-Identifier: MIT
// A weston module for the Wayland end-to-end test: a seat with a keyboard
// whose keys come from a named pipe. weston's headless backend has no input
// devices at all; with this module the test's keys reach the window as any
// keyboard's do, through the compositor and the window's keyboard focus.
//
//   VANTOREL_WESTON_KEYS=/path/to/fifo weston --modules=/path/to/weston_keys.so ...
//
// Each line of the pipe is "CODE STATE": a Linux input key code (KEY_4 is 5)
// and 1 for pressed or 0 for released.

#include <fcntl.h>
#include <libweston/libweston.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <time.h>
#include <unistd.h>
#include <wayland-server-core.h>

// libweston exports these to its backends without a public header.
void weston_seat_init(struct weston_seat *seat, struct weston_compositor *compositor,
                      const char *name);
int weston_seat_init_keyboard(struct weston_seat *seat, struct xkb_keymap *keymap);
void notify_key(struct weston_seat *seat, const struct timespec *time, uint32_t key,
                enum wl_keyboard_key_state state, enum weston_key_state_update update);

struct keys {
  struct weston_seat seat;
  char line[128];
  size_t length;
};

static void press(struct keys *keys, const char *line) {
  unsigned code = 0;
  unsigned pressed = 0;
  if (sscanf(line, "%u %u", &code, &pressed) != 2) return;
  struct timespec now;
  weston_compositor_get_time(&now);
  notify_key(&keys->seat, &now, code,
             pressed ? WL_KEYBOARD_KEY_STATE_PRESSED : WL_KEYBOARD_KEY_STATE_RELEASED,
             STATE_UPDATE_AUTOMATIC);
}

static int read_keys(int fd, uint32_t mask, void *data) {
  (void)mask;
  struct keys *keys = data;
  char byte;
  while (read(fd, &byte, 1) == 1) {
    if (byte != '\n') {
      if (keys->length + 1 < sizeof keys->line) keys->line[keys->length++] = byte;
      continue;
    }
    keys->line[keys->length] = '\0';
    keys->length = 0;
    press(keys, keys->line);
  }
  return 0;
}

// weston's frontend calls every module's entry point with its command line.
// NOLINTNEXTLINE(readability-non-const-parameter): the signature is weston's
WL_EXPORT int wet_module_init(struct weston_compositor *compositor, int *argc, char *argv[]) {
  (void)argc;
  (void)argv;
  const char *path = getenv("VANTOREL_WESTON_KEYS");
  if (path == NULL) return -1;
  // Read and write: the pipe stays open between the test's writers.
  const int fd = open(path, O_RDWR | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0) return -1;
  struct keys *keys = calloc(1, sizeof *keys);
  if (keys == NULL) return -1;
  weston_seat_init(&keys->seat, compositor, "vantorel-keys");
  if (weston_seat_init_keyboard(&keys->seat, NULL) < 0) return -1;
  struct wl_event_loop *loop = wl_display_get_event_loop(compositor->wl_display);
  return wl_event_loop_add_fd(loop, fd, WL_EVENT_READABLE, read_keys, keys) != NULL ? 0 : -1;
}
