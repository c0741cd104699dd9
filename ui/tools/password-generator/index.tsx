import { PasswordGenerator } from './PasswordGenerator';

export default PasswordGenerator;
