// `compute` again only when one of its arguments is not the one it had last,
// so what is computed from an unchanged state keeps its identity, and a view
// can tell by identity that its part is unchanged.
export function keptWhileSame(compute) {
  let lastArguments = null;
  let lastResult;
  return (...args) => {
    if (lastArguments === null || args.some((arg, index) => arg !== lastArguments[index])) {
      lastArguments = args;
      lastResult = compute(...args);
    }
    return lastResult;
  };
}
