// The diagram's two themes and the header colour swatches.
export interface DiagramColors {
  background: string;
  table: string;
  header: string;
  headerText: string;
  text: string;
  muted: string;
  border: string;
  line: string;
}

export const THEMES: Record<'light' | 'dark', DiagramColors> = {
  light: {
    background: '#ffffff',
    table: '#ffffff',
    header: '#475569',
    headerText: '#ffffff',
    text: '#0f172a',
    muted: '#64748b',
    border: '#cbd5e1',
    line: '#64748b',
  },
  dark: {
    background: '#1e1e1e',
    table: '#262626',
    header: '#334155',
    headerText: '#f8fafc',
    text: '#e5e5e5',
    muted: '#a3a3a3',
    border: '#404040',
    line: '#94a3b8',
  },
};

export const SWATCHES = ['#475569', '#b91c1c', '#c2410c', '#a16207', '#15803d', '#0e7490', '#1d4ed8', '#7c3aed', '#be185d'];
