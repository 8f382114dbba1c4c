#!/usr/bin/python3
# Reads the running program as a screen reader does, through AT-SPI, for the end-to-end
# tests. One JSON request a line on standard input, one JSON answer a line on standard
# output:
#   {"op": "tree", "frame": TITLE}  the frame's objects, nested: role, name, description,
#                                   states, attributes and, for a slider, its value
#   {"op": "events"}                the events seen since the last such request, in order:
#                                   focus gained, and children added to a live region with
#                                   their text
#   {"op": "press" | "focus", "frame": TITLE, "id": ID} or with "name": NAME instead of the
#                                   id: carries out the first object's first action (a
#                                   click, for a button), or gives it the focus, as a screen
#                                   reader's user does; answers whether one was found
# libatspi's cache stays on (off, a reader froze while the program started) and is
# cleared before each read, so every answer is what the program exposes now.
import json
import select
import sys

import gi

gi.require_version('Atspi', '2.0')
from gi.repository import Atspi, GLib  # noqa: E402

STATES = [Atspi.StateType(value) for value in range(Atspi.StateType.LAST_DEFINED)]
events = []


def state_names(accessible):
    states = accessible.get_state_set()
    return [state.value_nick for state in STATES if states.contains(state)]


def describe(accessible, depth=0):
    role = accessible.get_role_name()
    node = {
        'role': role,
        'name': accessible.get_name(),
        'description': accessible.get_description(),
        'states': state_names(accessible),
        'attributes': dict(accessible.get_attributes() or {}),
        'children': [],
    }
    if role == 'slider':
        node['value'] = Atspi.Value.get_current_value(accessible)
    for index in range(accessible.get_child_count()):
        child = accessible.get_child_at_index(index)
        if child is not None:
            node['children'].append(describe(child, depth + 1))
    return node


def frames(title):
    desktop = Atspi.get_desktop(0)
    for index in range(desktop.get_child_count()):
        application = desktop.get_child_at_index(index)
        if application is None:
            continue
        application.clear_cache()
        for frame_index in range(application.get_child_count()):
            frame = application.get_child_at_index(frame_index)
            if frame is not None and frame.get_name() == title:
                yield frame


def tree(title):
    found = [describe(frame) for frame in frames(title)]
    return found[0] if found else None


def matches(accessible, request):
    if 'id' in request:
        return (accessible.get_attributes() or {}).get('id') == request['id']
    return accessible.get_name() == request['name']


def first_match(accessible, request):
    if matches(accessible, request):
        return accessible
    for index in range(accessible.get_child_count()):
        child = accessible.get_child_at_index(index)
        found = child is not None and first_match(child, request)
        if found:
            return found
    return None


def act(request):
    for frame in frames(request['frame']):
        found = first_match(frame, request)
        if not found:
            continue
        if request['op'] == 'press':
            return Atspi.Action.do_action(found, 0)
        return Atspi.Component.grab_focus(found)
    return False


def text_of(accessible):
    try:
        return Atspi.Text.get_text(accessible, 0, -1)
    except GLib.Error:
        return None


def on_event(event):
    try:
        source = event.source
        attributes = source.get_attributes() or {}
        seen = {'type': event.type, 'role': source.get_role_name(), 'name': source.get_name(),
                'id': attributes.get('id', '')}
        if event.type.startswith('object:children-changed'):
            live = attributes.get('container-live', '')
            if not live:
                return
            seen['live'] = live
            seen['text'] = text_of(event.any_data) if event.any_data is not None else None
        elif not event.detail1:
            return
        events.append(seen)
    except GLib.Error as error:
        events.append({'type': event.type, 'error': str(error)})


listener = Atspi.EventListener.new(on_event)
listener.register('object:state-changed:focused')
listener.register('object:children-changed:add')

context = GLib.MainContext.default()
while True:
    while context.pending():
        context.iteration(False)
    ready, _, _ = select.select([sys.stdin], [], [], 0.02)
    if not ready:
        continue
    line = sys.stdin.readline()
    if not line:
        break
    request = json.loads(line)
    try:
        if request['op'] == 'tree':
            answer = {'tree': tree(request['frame'])}
        elif request['op'] in ('press', 'focus'):
            answer = {'done': act(request)}
        else:
            answer = {'events': events}
            events = []
    except GLib.Error as error:
        answer = {'error': str(error)}
    sys.stdout.write(json.dumps(answer) + '\n')
    sys.stdout.flush()
