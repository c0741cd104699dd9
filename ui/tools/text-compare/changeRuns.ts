// Which change each item (a line entry, a detail entry or a patch line) belongs to:
// a change runs from its start to the next unchanged item.
export function changeOfItems(count: number, starts: readonly number[], changed: (index: number) => boolean): Int32Array {
  const of = new Int32Array(count).fill(-1);
  starts.forEach((start, change) => {
    for (let i = start; i < count && changed(i); i++) of[i] = change;
  });
  return of;
}
