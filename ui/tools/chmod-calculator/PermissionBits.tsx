// The check boxes of a mode: read, write and execute per class with the class's
// digit, then the three special bits.
const CLASSES = [
  { label: 'Owner', shift: 6 },
  { label: 'Group', shift: 3 },
  { label: 'Others', shift: 0 },
] as const;

const PERMISSIONS = [
  { name: 'Read', bit: 4 },
  { name: 'Write', bit: 2 },
  { name: 'Execute', bit: 1 },
] as const;

const SPECIAL = [
  { name: 'Setuid', bit: 0o4000 },
  { name: 'Setgid', bit: 0o2000 },
  { name: 'Sticky', bit: 0o1000 },
] as const;

export function PermissionBits({ mode, onFlip }: { mode: number; onFlip: (bit: number) => void }) {
  return (
    <>
      <table className="chmod-bits" aria-label="Permission bits">
        <thead>
          <tr>
            <th scope="col">
              <span className="chmod-hidden">Class</span>
            </th>
            {PERMISSIONS.map((permission) => (
              <th scope="col" key={permission.name}>
                {permission.name}
              </th>
            ))}
            <th scope="col">Digit</th>
          </tr>
        </thead>
        <tbody>
          {CLASSES.map((owner) => (
            <tr key={owner.label}>
              <th scope="row">{owner.label}</th>
              {PERMISSIONS.map((permission) => {
                const bit = permission.bit << owner.shift;
                return (
                  <td key={permission.name}>
                    <input
                      type="checkbox"
                      aria-label={`${owner.label} ${permission.name.toLowerCase()}`}
                      checked={(mode & bit) !== 0}
                      onChange={() => onFlip(bit)}
                    />
                  </td>
                );
              })}
              <td className="chmod-digit">{(mode >> owner.shift) & 7}</td>
            </tr>
          ))}
        </tbody>
      </table>
      <h4 className="chmod-subheading">Special bits</h4>
      <div className="chmod-special">
        {SPECIAL.map((special) => (
          <label key={special.name}>
            <input type="checkbox" checked={(mode & special.bit) !== 0} onChange={() => onFlip(special.bit)} />
            {special.name}
          </label>
        ))}
      </div>
    </>
  );
}
