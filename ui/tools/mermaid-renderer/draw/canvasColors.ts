export interface CanvasColors {
  background: string;
  node: string;
  border: string;
  text: string;
  line: string;
  labelBackground: string;
  grid: string;
}

export const CANVAS_COLORS: Record<'light' | 'dark', CanvasColors> = {
  light: {
    background: '#ffffff',
    node: '#ECECFF',
    border: '#9370DB',
    text: '#333333',
    line: '#333333',
    labelBackground: '#e8e8e8',
    grid: '#e5e7eb',
  },
  dark: {
    background: '#333333',
    node: '#1f2020',
    border: '#cccccc',
    text: '#cccccc',
    line: '#d3d3d3',
    labelBackground: '#585858',
    grid: '#4b4b4b',
  },
};
