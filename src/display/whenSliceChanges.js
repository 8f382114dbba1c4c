// Every view is rendered after every update; this wrapper lets its render run
// only when a field of its slice of the state changed (by identity), so a
// view whose part of the state is as it was costs nothing.
export function whenSliceChanges(render) {
  let last = null;
  return (slice) => {
    if (last !== null && Object.keys(slice).every((key) => slice[key] === last[key])) return;
    last = slice;
    render(slice);
  };
}
